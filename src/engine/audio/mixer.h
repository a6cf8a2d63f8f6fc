#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/base/current.h"
#include "engine/scene/ref.h"

namespace ember {

class AudioSource;

enum class MixerGroup { Sound, Music };

/// Runs every playing source on the real-time clock and passes them to the device at their group's volume.
class Mixer : public Current<Mixer> {
public:
    static constexpr float silenceDecibels = -80;
    /// How fast ducking goes down and comes back, in decibels a second: quick enough to clear the way for a word,
    /// slow enough not to pump.
    static constexpr float duckingAttack = 100, duckingRelease = 25;

    /// `device` may be null: clips then take their time in silence.
    explicit Mixer(AudioDevice* device) : device_(device) {}

    /// The parameters are "soundVolume" and "musicVolume", in decibels. Any other name throws.
    void setParameter(std::string_view name, float decibels);
    float parameter(std::string_view name) const;

    void unload(AudioClip clip);
    void update(float realSeconds);

private:
    friend class AudioSource;

    /// Moves the ducking towards what the sounding sources ask for.
    void duck(float realSeconds);

    AudioDevice* device_;
    std::array<float, 2> decibels_{};
    /// Sources below this priority are `ducked_` decibels quieter.
    int duckedBelow_ = 0;
    float ducked_ = 0;
    std::vector<Ref<AudioSource>> sounding_;
    std::vector<AudioDevice::Voice> voices_;
    AudioDevice::VoiceId lastVoice_ = 0;
};

inline Mixer& mixer() {
    return Mixer::current();
}

}  // namespace ember
