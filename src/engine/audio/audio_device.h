#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"

namespace ember {

/// What makes the mixer's voices audible. The mixer keeps their time itself, so the game plays the same without one.
class AudioDevice {
public:
    using VoiceId = std::uint64_t;

    struct Voice {
        VoiceId id = 0;
        AudioClip clip;
        /// Seconds into the clip.
        float position = 0;
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        /// Among more voices than the device can play, the higher priorities are heard.
        int priority = 0;
    };

    virtual ~AudioDevice() = default;

    /// Once a frame, with every voice that should now sound: starts the new ones and stops those no longer listed.
    virtual void update(std::span<const Voice> voices) = 0;
    /// The clip will not be needed for a while.
    virtual void unload(AudioClip clip) = 0;
};

}  // namespace ember
