#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/openal_device.h"

namespace ember {
namespace {

const AudioClip::Data gun{"gun", "gun.wav", 1}, laser{"laser", "laser.wav", 1}, voice{"voice", "voice.wav", 1};

TEST(VoiceBudget, HearsTheHigherPrioritiesThenTheLouderThenWhatSoundsAndOnlyAFewCopiesOfAClip) {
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
    const auto heard = [&](std::vector<AudioDevice::VoiceId> sounding) {
        std::vector<AudioDevice::VoiceId> ids;
        const auto isSounding = [&](AudioDevice::VoiceId id) { return std::ranges::count(sounding, id) > 0; };
        for (const std::size_t index : budget.choose(wanted, isSounding)) ids.push_back(wanted[index].id);
        return ids;
    };
    // The voice first; of the three guns the loudest and then the newer; the louder laser; no more than four.
    EXPECT_EQ(heard({}), (std::vector<AudioDevice::VoiceId>{7, 3, 2, 4}));
    // A gun that is already heard goes on rather than give way to its equal.
    EXPECT_EQ(heard({1}), (std::vector<AudioDevice::VoiceId>{7, 3, 1, 4}));
}

}  // namespace
}  // namespace ember
