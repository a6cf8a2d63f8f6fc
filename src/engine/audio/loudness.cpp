#include "engine/audio/loudness.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace ember {
namespace {

/// One second-order section in direct form I.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// The ear's weighting for loudness: a shelf of +4 dB above 1.7 kHz, which models the head, and a high-pass at 38 Hz.
/// The sections are derived from their corners by the bilinear transform, which gives the broadcast standard's own
/// coefficients at 48 kHz and fits any other sample rate.
class KWeighting {
public:
    explicit KWeighting(int sampleRate) : shelf_(highShelf(sampleRate)), highPass_(highPass(sampleRate)) {}

    double operator()(double x) { return highPass_(shelf_(x)); }

private:
    static Biquad highShelf(int sampleRate) {
        const double k = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate), q = 0.7071752369554196;
        const double high = std::pow(10.0, 3.999843853973347 / 20), band = std::pow(high, 0.4996667741545416);
        return {high + band * k / q + k * k, 2 * (k * k - high), high - band * k / q + k * k,
                1 + k / q + k * k,           2 * (k * k - 1),    1 - k / q + k * k};
    }

    static Biquad highPass(int sampleRate) {
        const double k = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate), q = 0.5003270373238773;
        const double a0 = 1 + k / q + k * k;
        // The standard leaves the numerator unscaled, so this section passes high frequencies a shade above unity.
        return {a0, -2 * a0, a0, a0, 2 * (k * k - 1), 1 - k / q + k * k};
    }

    Biquad shelf_, highPass_;
};

double loudnessOf(double meanPower) {
    return meanPower > 0 ? -0.691 + 10 * std::log10(meanPower) : -std::numeric_limits<double>::infinity();
}

}  // namespace

double Recording::seconds() const {
    return channels > 0 && sampleRate > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0;
}

Recording readRecording(const std::filesystem::path& file) {
    SndfileHandle sound(file.c_str());
    if (sound.error() || sound.channels() <= 0)
        throw std::runtime_error("Cannot read the sound " + file.string() + ": " + sound.strError());
    Recording recording{sound.channels(), sound.samplerate(), {}};
    // A compressed file's frame count is only an estimate, so it is read until it ends.
    std::vector<float> block(std::size_t{16384} * static_cast<std::size_t>(sound.channels()));
    while (const sf_count_t frames = sound.readf(block.data(), 16384))
        recording.samples.insert(recording.samples.end(), block.begin(), block.begin() + frames * sound.channels());
    return recording;
}

double integratedLoudness(const Recording& recording) {
    const std::size_t channels = static_cast<std::size_t>(recording.channels);
    const std::size_t frames = channels ? recording.samples.size() / channels : 0;
    // The blocks are 400 ms long and start every 100 ms, so each is the sum of four steps.
    const std::size_t step = static_cast<std::size_t>(recording.sampleRate) / 10;
    if (step == 0 || frames < 4 * step) return -std::numeric_limits<double>::infinity();

    std::vector<KWeighting> filters(channels, KWeighting(recording.sampleRate));
    std::vector<double> steps(frames / step, 0.0);
    for (std::size_t frame = 0; frame < steps.size() * step; ++frame) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
            const double weighted = filters[channel](recording.samples[frame * channels + channel]);
            steps[frame / step] += weighted * weighted;
        }
    }
    std::vector<double> blocks;
    for (std::size_t first = 0; first + 4 <= steps.size(); ++first)
        blocks.push_back((steps[first] + steps[first + 1] + steps[first + 2] + steps[first + 3]) / (4.0 * step));

    const auto gatedMean = [&](double threshold) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            if (loudnessOf(block) > threshold) sum += block, ++count;
        }
        return count ? sum / count : 0.0;
    };
    const double relativeGate = loudnessOf(gatedMean(-70)) - 10;
    return loudnessOf(gatedMean(std::max(relativeGate, -70.0)));
}

double peakDecibels(const Recording& recording) {
    float peak = 0;
    for (const float sample : recording.samples) peak = std::max(peak, std::abs(sample));
    return peak > 0 ? 20 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

}  // namespace ember
