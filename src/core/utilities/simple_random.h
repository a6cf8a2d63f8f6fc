#pragma once

#include <cstdint>

namespace ember {

/// Marsaglia's multiply-with-carry generator, and the common distributions drawn from it. A parameter that must be
/// positive and is not makes a draw throw.
class SimpleRandom {
public:
    /// The seeds are added to the default state.
    explicit SimpleRandom(std::uint32_t u = 0, std::uint32_t v = 0) : m_w(521288629 + u), m_z(362436069 + v) {}

    /// A seed of 0 leaves its half of the state as it is.
    void SetSeed(std::uint32_t u, std::uint32_t v);
    void SetSeed(std::uint32_t u) { m_w = u; }
    void SetSeedFromSystemTime();

    std::uint32_t GetUint();
    /// Strictly between 0 and 1.
    double GetUniform();
    /// Up to a half beyond either bound, so that the rounded form gives every integer the same chance.
    float Range(float min, float max);
    int Range(int min, int max);
    int GetRandom() { return Range(1, 2147418112); }

    double GetNormal();
    double GetNormal(double mean, double standardDeviation);
    double GetLogNormal(double mu, double sigma);
    double GetExponential(double mean = 1);
    double GetGamma(double shape, double scale);
    double GetChiSquare(double degreesOfFreedom) { return GetGamma(degreesOfFreedom / 2, 2); }
    double GetInverseGamma(double shape, double scale) { return 1 / GetGamma(shape, 1 / scale); }
    double GetWeibull(double shape, double scale);
    double GetCauchy(double median, double scale);
    double GetStudentT(double degreesOfFreedom);
    double GetLaplace(double mean, double scale);
    double GetBeta(double a, double b);

private:
    double around(double min, double max) { return GetUniform() * (max - min + 1) + min - 0.5; }

    std::uint32_t m_w;
    std::uint32_t m_z;
};

}  // namespace ember
