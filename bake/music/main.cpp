// Turns one score into the Ogg Vorbis file that the game streams: the score becomes MIDI, the MIDI is played through
// the instrument bank, and the recording is trimmed, brought to the loudness that all pieces share and encoded.

#include <fmt/core.h>
#include <sndfile.hh>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/loudness.h"
#include "process.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

/// Every piece is brought to this loudness, in LUFS, so that no track of the playlist stands out.
constexpr double targetLoudness = -17;
/// The peaks stay below this, in dBFS, before encoding; the decoded file must stay below `peakLimit`.
constexpr double peakCeiling = -1.8;
constexpr double peakLimit = -1.0;
/// What is quieter than this, in dBFS, at either end is cut off: the last of the reverberation, which nobody hears
/// under a battle.
constexpr double silence = -54;
constexpr double vorbisQuality = 0.5;

double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// Runs a program with its output in `log`. Throws unless it ends well.
void run(const std::vector<std::string>& words, const fs::path& log) {
    if (!runProgram(words, log, log)) {
        std::ifstream text(log);
        throw std::runtime_error(
            fmt::format("{} failed:\n{}", words[0], std::string(std::istreambuf_iterator(text), {})));
    }
}

/// The score's errors and warnings, one a line. abc2midi reports a bar of the wrong length or an unknown directive
/// as a warning and writes the file all the same, so a warning fails the bake too.
std::string complaintsOf(const fs::path& log) {
    std::ifstream text(log);
    std::string complaints;
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) complaints += line + '\n';
    }
    return complaints;
}

/// Cuts what is near silence at both ends, then fades the last quarter of a second so that the piece does not end in a
/// click.
void trim(Recording& recording) {
    const std::size_t channels = static_cast<std::size_t>(recording.channels);
    const float quiet = static_cast<float>(gainOf(silence));
    const auto loud = [&](float sample) { return std::abs(sample) > quiet; };
    const auto first = std::ranges::find_if(recording.samples, loud) - recording.samples.begin();
    const auto last = recording.samples.rend() - std::ranges::find_if(recording.samples | std::views::reverse, loud);
    if (first >= last) throw std::runtime_error("the score plays nothing");
    const std::size_t begin = static_cast<std::size_t>(first) / channels * channels;
    const std::size_t end = (static_cast<std::size_t>(last) + channels - 1) / channels * channels;
    recording.samples = std::vector(recording.samples.begin() + begin, recording.samples.begin() + end);

    const std::size_t fade = std::min(recording.samples.size() / channels, std::size_t(recording.sampleRate) / 4);
    for (std::size_t frame = 0; frame < fade; ++frame) {
        const float gain = static_cast<float>(frame) / static_cast<float>(fade);
        for (std::size_t channel = 0; channel < channels; ++channel)
            recording.samples[recording.samples.size() - (frame + 1) * channels + channel] *= gain;
    }
}

/// Scales the recording by `decibels` and lowers the few peaks that would then pass `peakCeiling`. The gain that each
/// frame needs is held over 10 ms either side and averaged over the same span, so it never exceeds what a frame
/// needs and moves smoothly enough not to be heard.
void amplify(Recording& recording, double decibels) {
    const std::size_t channels = static_cast<std::size_t>(recording.channels);
    const std::size_t frames = recording.samples.size() / channels;
    const double gain = gainOf(decibels), ceiling = gainOf(peakCeiling);
    std::vector<double> needed(frames, 1.0);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
            const double level = std::abs(recording.samples[frame * channels + channel]) * gain;
            if (level > ceiling) needed[frame] = std::min(needed[frame], ceiling / level);
        }
    }
    const std::size_t radius = static_cast<std::size_t>(recording.sampleRate) / 100;
    std::vector<double> held(frames);
    std::deque<std::size_t> lowest;  // frames of rising need, the lowest first
    for (std::size_t frame = 0; frame < frames + radius; ++frame) {
        if (frame < frames) {
            while (!lowest.empty() && needed[lowest.back()] >= needed[frame]) lowest.pop_back();
            lowest.push_back(frame);
        }
        if (frame < radius) continue;
        const std::size_t centre = frame - radius;
        while (lowest.front() + radius < centre) lowest.pop_front();
        held[centre] = needed[lowest.front()];
    }
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t frame = 0; frame < frames + radius; ++frame) {
        if (frame < frames) sum += held[frame], ++count;
        if (frame < radius) continue;
        const std::size_t centre = frame - radius;
        if (centre > radius) sum -= held[centre - radius - 1], --count;
        const double smooth = gain * std::min(1.0, sum / static_cast<double>(count));
        for (std::size_t channel = 0; channel < channels; ++channel)
            recording.samples[centre * channels + channel] *= static_cast<float>(smooth);
    }
}

void encode(const Recording& recording, const fs::path& file) {
    SndfileHandle sound(file.c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, recording.channels,
                        recording.sampleRate);
    double quality = vorbisQuality;
    if (sound.error() || !sound.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), sound.strError()));
    // The encoder takes a few thousand frames at a time; a whole piece at once overruns it.
    const sf_count_t frames = static_cast<sf_count_t>(recording.samples.size()) / recording.channels;
    for (sf_count_t done = 0; done < frames;) {
        const sf_count_t step = std::min<sf_count_t>(4096, frames - done);
        if (sound.writef(recording.samples.data() + done * recording.channels, step) != step)
            throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), sound.strError()));
        done += step;
    }
}

void bake(const std::vector<std::string>& tools, const fs::path& score, const fs::path& output) {
    const WorkFolder work("music-" + score.stem().string());

    run({tools[0], score.string(), "-o", (work / "score.mid").string()}, work / "abc2midi.log");
    if (const std::string complaints = complaintsOf(work / "abc2midi.log"); !complaints.empty())
        throw std::runtime_error("the score is wrong:\n" + complaints);
    run({tools[1], "-n",
         "-i",     "-q",
         "-R",     "1",
         "-C",     "0",
         "-g",     "0.4",
         "-r",     "44100",
         "-O",     "float",
         "-T",     "wav",
         "-F",     (work / "played.wav").string(),
         tools[2], (work / "score.mid").string()},
        work / "fluidsynth.log");

    Recording recording = readRecording(work / "played.wav");
    trim(recording);
    // The limiter takes a little of the loudness that it was given, so the gain is found again once.
    const Recording played = recording;
    double gain = targetLoudness - integratedLoudness(recording);
    amplify(recording, gain);
    gain += targetLoudness - integratedLoudness(recording);
    recording = played;
    amplify(recording, gain);

    fs::create_directories(output.parent_path());
    // Encoding moves the peaks a little; a file that comes out too hot is made again a little quieter.
    for (int attempt = 0;; ++attempt) {
        encode(recording, output);
        const Recording decoded = readRecording(output);
        const double peak = peakDecibels(decoded);
        if (peak < peakLimit) {
            fmt::print("{}: {:.1f} s, {:.1f} LUFS, peak {:.1f} dBFS\n", score.filename().string(), decoded.seconds(),
                       integratedLoudness(decoded), peak);
            return;
        }
        if (attempt == 3) throw std::runtime_error(fmt::format("its peaks stay at {:.2f} dBFS", peak));
        const float scale = static_cast<float>(gainOf(peakLimit - peak - 0.3));
        for (float& sample : recording.samples) sample *= scale;
    }
}

}  // namespace
}  // namespace ember

int main(int count, char** words) {
    const std::vector<std::string> arguments(words + 1, words + count);
    if (arguments.size() != 5) {
        std::cerr << "usage: bake_music ABC2MIDI FLUIDSYNTH SOUND_FONT SCORE OUTPUT\n";
        return 2;
    }
    try {
        ember::bake({arguments[0], arguments[1], arguments[2]}, arguments[3], arguments[4]);
    } catch (const std::exception& error) {
        std::filesystem::remove(arguments[4]);
        std::cerr << "error: " << arguments[3] << ": " << error.what() << '\n';
        return 1;
    }
}
