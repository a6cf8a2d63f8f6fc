/*
 * Draws 32-bit integers from two small generators and shapes them into distributions. Everything
 * random passes through `GetUint` and then `GetUniform`, whose open interval keeps the logarithms
 * below finite. Each draw moves the shared state, so the same seed repeats a sequence only if the
 * same calls are made in the same order.
 */
#include "core/utilities/simple_random.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/base/numbers.h"
#include "engine/scene/game_time.h"

namespace ember {
namespace {

template <class Error = std::out_of_range, class... Values>
void requirePositive(std::string_view message, Values... values) {
    // Written as a negated comparison so that NaN, which compares false with everything, throws
    // too.
    if ((!(values > 0) || ...)) throw Error(fmt::format(fmt::runtime(message), values...));
}

constexpr std::string_view badShape = "Shape must be positive. Received {0}.";

}  // namespace

void SimpleRandom::SetSeed(std::uint32_t u, std::uint32_t v) {
    if (u != 0) m_w = u;
    if (v != 0) m_z = v;
}

void SimpleRandom::SetSeedFromSystemTime() {
    using namespace std::chrono;
    using Ticks = duration<std::uint64_t, std::ratio<1, 10'000'000>>;
    // Counts in steps of 100 nanoseconds; the second term moves the start from 1970 back to 1601.
    const Ticks since1601 = duration_cast<Ticks>(gameTime().wallClock().time_since_epoch()) +
                            duration_cast<Ticks>(sys_days() - sys_days(1601y / January / 1));
    // The first seed changes every 65536 ticks, about 6.6 milliseconds, and the second with every
    // tick.
    SetSeed(static_cast<std::uint32_t>(since1601.count() >> 16), static_cast<std::uint32_t>(since1601.count()));
}

std::uint32_t SimpleRandom::GetUint() {
    // The low 16 bits are multiplied and the high 16 bits are the carry from the step before.
    m_z = 36969 * (m_z & 0xffff) + (m_z >> 16);
    m_w = 18000 * (m_w & 0xffff) + (m_w >> 16);
    return (m_z << 16) + m_w;
}

double SimpleRandom::GetUniform() {
    // Adding 1 in floating point lifts a draw of 0 to about 2.3e-10 and cannot wrap; the largest
    // draw still lands just below 1.
    return (GetUint() + 1.0) * 2.328306435454494e-10;
}

float SimpleRandom::Range(float min, float max) {
    return static_cast<float>(around(min, max));
}

int SimpleRandom::Range(int min, int max) {
    // For 1 to 3 the draw lies between 0.5 and 3.5, so each integer owns a stretch of width 1.
    return roundToInt(around(min, max));
}

double SimpleRandom::GetNormal() {
    // The Box-Muller transform: one uniform gives the radius and a second the angle. The cosine
    // partner is not kept, so each normal costs two uniforms.
    const double radius = std::sqrt(-2 * std::log(GetUniform()));
    return radius * std::sin(2 * std::numbers::pi * GetUniform());
}

double SimpleRandom::GetNormal(double mean, double standardDeviation) {
    requirePositive(badShape, standardDeviation);
    return mean + standardDeviation * GetNormal();
}

double SimpleRandom::GetLogNormal(double mu, double sigma) {
    return std::exp(GetNormal(mu, sigma));
}

double SimpleRandom::GetExponential(double mean) {
    requirePositive("Mean must be positive. Received {0}.", mean);
    // Inverts the distribution function: a uniform of 0.5 with a mean of 2 gives about 1.39.
    return -std::log(GetUniform()) * mean;
}

double SimpleRandom::GetGamma(double shape, double scale) {
    requirePositive(badShape, shape);
    if (shape < 1) {
        // The method below needs a shape of at least 1, so a smaller one is raised by 1 and the
        // result scaled back by a power of a uniform. This recurses only once.
        const double boosted = GetGamma(shape + 1, 1);
        return boosted * scale * std::pow(GetUniform(), 1 / shape);
    }

    // Marsaglia and Tsang's method.
    const double d = shape - 1.0 / 3;
    const double c = 1 / std::sqrt(9 * d);
    for (;;) {
        const double x = GetNormal();
        const double v = std::pow(1 + c * x, 3);
        // Must come before the test below, which takes the logarithm of `v`. For a shape of 1 it
        // rejects normals under about -2.45.
        if (v <= 0) continue;
        const double u = GetUniform();
        // The first comparison accepts most candidates without a logarithm; only the rest need the
        // exact test.
        if (u < 1 - 0.0331 * std::pow(x, 4) || std::log(u) < x * x / 2 + d * (1 - v + std::log(v)))
            return d * v * scale;
    }
}

double SimpleRandom::GetWeibull(double shape, double scale) {
    requirePositive("Shape and scale parameters must be positive. Recieved shape {0} and scale{1}.", shape, scale);
    // With a shape of 1 this is an exponential draw whose mean is `scale`.
    return scale * std::pow(-std::log(GetUniform()), 1 / shape);
}

double SimpleRandom::GetCauchy(double median, double scale) {
    requirePositive<std::invalid_argument>("Scale must be positive. Received {0}.", scale);
    // A uniform of 0.5 gives the median, and 0.75 gives the median plus `scale`.
    return median + scale * std::tan(std::numbers::pi * (GetUniform() - 0.5));
}

double SimpleRandom::GetStudentT(double degreesOfFreedom) {
    requirePositive<std::invalid_argument>("Degrees of freedom must be positive. Received {0}.", degreesOfFreedom);
    const double normal = GetNormal();
    return normal / std::sqrt(GetChiSquare(degreesOfFreedom) / degreesOfFreedom);
}

double SimpleRandom::GetLaplace(double mean, double scale) {
    const double p = GetUniform();
    // The halves mirror each other: 0.25 gives the mean minus about 0.69 scales, 0.75 the mean
    // plus as much.
    return p < 0.5 ? mean + scale * std::log(2 * p) : mean - scale * std::log(2 * (1 - p));
}

double SimpleRandom::GetBeta(double a, double b) {
    requirePositive("Beta parameters must be positive. Received {0} and {1}.", a, b);
    const double first = GetGamma(a, 1);
    // Both gamma draws share a scale of 1, which cancels out; the ratio needs the same first draw
    // above and below.
    return first / (first + GetGamma(b, 1));
}

}  // namespace ember
