#pragma once

#include <filesystem>
#include <vector>

namespace ember {

/// A sound file decoded whole, as interleaved samples where full scale is 1. For measuring, not for playing.
struct Recording {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;

    double seconds() const;
};

/// Decodes any file that the game can play. Throws, naming the file, when it cannot be read.
Recording readRecording(const std::filesystem::path& file);

/// How loud a recording sounds as a whole, in LUFS: the mean power after K-weighting over the 400 ms blocks that are
/// neither near silence (-70 LUFS) nor 10 LU quieter than the rest. Equal figures sound equally loud, whatever the
/// instruments. Negative infinity for silence.
double integratedLoudness(const Recording& recording);

/// The largest sample, in decibels of full scale; negative infinity for silence.
double peakDecibels(const Recording& recording);

}  // namespace ember
