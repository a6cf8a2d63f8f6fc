#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/openal_device.h"
#include "support/test_engine.h"

namespace ember {
namespace {

/// The loudness of interleaved samples, in dBFS.
float loudnessOf(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return 10 * static_cast<float>(std::log10(std::max(sum / double(samples.size()), 1e-12)));
}

TEST(OpenAlDevice, StreamsALongClipWithoutAGapAndLoopsIt) {
    const TempFolder folder;
    const auto file = folder / "long.wav";
    const auto command = fmt::format("sox -n -r 44100 -c 1 -b 16 '{}' synth 12 sine 440 gain -12", file.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const AudioClip::Data longClip{"long", file, 12, 12 * 44100};

    const auto device = OpenAlDevice::openLoopback({.limiter = false});
    TestEngine engine({.audio = device.get()});
    auto& source = createObject("music").add<AudioSource>(AudioClip(&longClip));
    source.loop = true;
    source.play();

    // Each frame hears as much as it lasts; a buffer that ran dry would be a frame of silence.
    std::vector<float> levels;
    for (int frame = 0; frame < 700; ++frame) {
        engine.frame();
        levels.push_back(loudnessOf(device->render(882)));
    }
    for (std::size_t frame = 1; frame < levels.size(); ++frame)
        ASSERT_NEAR(levels[frame], levels[0], 0.5f) << "at " << static_cast<float>(frame) * 0.02f << " s";
}

}  // namespace
}  // namespace ember
