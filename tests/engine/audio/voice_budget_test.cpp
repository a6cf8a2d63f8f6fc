#include <gtest/gtest.h>

#include "engine/audio/openal_device.h"

namespace ember {
namespace {

const AudioClip::Data gun{"gun", "gun.wav", 1}, laser{"laser", "laser.wav", 1}, voice{"voice", "voice.wav", 1};

TEST(VoiceBudget, HearsTheHigherPrioritiesThenTheLouderAndOnlyAFewCopiesOfAClip) {
    const VoiceBudget budget{.voices = 4, .perClip = 2};
    const std::vector<AudioDevice::Voice> wanted{
        {.id = 1, .clip = AudioClip(&gun), .gain = 0.3f},
        {.id = 2, .clip = AudioClip(&gun), .gain = 0.3f},
        {.id = 3, .clip = AudioClip(&gun), .gain = 0.5f},
        {.id = 4, .clip = AudioClip(&laser), .gain = 0.2f},
        {.id = 5, .clip = AudioClip(&laser), .gain = 0.1f},
        {.id = 6, .clip = AudioClip(&laser), .gain = 0},
        {.id = 7, .clip = AudioClip(&voice), .gain = 0.1f, .priority = 100},
    };
    std::vector<AudioDevice::VoiceId> heard;
    for (const std::size_t index : budget.choose(wanted)) heard.push_back(wanted[index].id);
    // The voice first; of the three guns the loudest and then the newer; the louder laser; no more than four.
    EXPECT_EQ(heard, (std::vector<AudioDevice::VoiceId>{7, 3, 2, 4}));
}

}  // namespace
}  // namespace ember
