/*
 * Measures synthetic recordings whose loudness can be worked out by hand, then covers the inputs
 * that have none: silence, a recording that is too short, and a file that cannot be read. The
 * tones are built sample by sample and joined where a case needs a loud and a quiet part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/loudness.h"

namespace ember {
namespace {

/// A tone at 997 Hz, where the ear's weighting adds what the loudness scale's offset takes away.
Recording tone(int channels, float amplitude, double seconds, int sampleRate = 48000) {
    Recording recording{channels, sampleRate, {}};
    for (int frame = 0; frame < static_cast<int>(seconds * sampleRate); ++frame) {
        const double phase = 2 * std::numbers::pi * 997 * frame / sampleRate;
        for (int channel = 0; channel < channels; ++channel)
            recording.samples.push_back(amplitude * static_cast<float>(std::sin(phase)));
    }
    return recording;
}

Recording followedBy(Recording first, const Recording& second) {
    // The result keeps the first recording's channel count and sample rate, so the second must
    // have the same.
    first.samples.insert(first.samples.end(), second.samples.begin(), second.samples.end());
    return first;
}

TEST(Loudness, ReadsTheBroadcastStandardsReferenceTones) {
    struct Case {
        const char* what;
        Recording recording;
        double lufs;
    };
    // One channel carries half the energy of two, hence -3.01. For the last case the mean energy
    // is (1 + 0.25) / 2 = 0.625, which is 2.04 dB below the louder part. Without the gate, 20 s of
    // silence before 5 s of tone would read about -27.
    const Case cases[] = {
        {"full scale in one channel", tone(1, 1, 5), -3.01},
        {"full scale in both channels", tone(2, 1, 5), 0.0},
        {"20 dB down in both channels", tone(2, 0.1f, 5), -20.0},
        {"at another sample rate", tone(2, 0.1f, 5, 44100), -20.0},
        {"after silence, which the gate leaves out", followedBy(tone(2, 0, 20), tone(2, 0.1f, 5)), -20.0},
        {"beside a passage 30 dB quieter, which the gate leaves out",
         followedBy(tone(2, 0.1f, 5), tone(2, 0.00316f, 10)), -20.0},
        {"beside a passage 6 dB quieter, which counts", followedBy(tone(2, 0.1f, 5), tone(2, 0.05f, 5)), -22.04},
    };
    for (const Case& test : cases) EXPECT_NEAR(integratedLoudness(test.recording), test.lufs, 0.15) << test.what;
}

TEST(Loudness, SilenceAndTooShortARecordingHaveNoLoudness) {
    EXPECT_EQ(integratedLoudness(tone(2, 0, 3)), -INFINITY);
    // The tone is at full scale, so it is the length of 0.3 s that leaves it without a loudness.
    EXPECT_EQ(integratedLoudness(tone(2, 1, 0.3)), -INFINITY);
    EXPECT_EQ(peakDecibels(tone(2, 0, 1)), -INFINITY);
    EXPECT_NEAR(peakDecibels(tone(2, 0.5f, 1)), -6.02, 0.01);
}

TEST(Loudness, AFileThatCannotBeReadIsNamed) {
    EXPECT_THROW(
        {
            try {
                readRecording("no such folder/piece.ogg");
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("piece.ogg"), std::string::npos);
                // Thrown on so that EXPECT_THROW still sees the exception after its text was
                // checked.
                throw;
            }
        },
        std::runtime_error);
}

}  // namespace
}  // namespace ember
