/*
 * Turns the sources that are sounding into a flat list of voices for the device, once an update,
 * and keeps their time. Ducking moves first, then the voices go out with their final gains, and
 * then the clocks advance. A new sound is therefore handed over at position 0 before any time is
 * added to it.
 */
#include "engine/audio/mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"

namespace ember {
namespace {

std::size_t groupOfParameter(std::string_view name) {
    if (name == "soundVolume") return static_cast<std::size_t>(MixerGroup::Sound);
    if (name == "musicVolume") return static_cast<std::size_t>(MixerGroup::Music);
    throw std::invalid_argument(fmt::format("The mixer has no parameter \"{}\"", name));
}

float gainOf(float decibels) {
    // At or below -80 dB the gain is exactly 0, which lets the voice budget pass the voice over;
    // -20 dB gives 0.1.
    return decibels <= Mixer::silenceDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

void Mixer::setParameter(std::string_view name, float decibels) {
    decibels_[groupOfParameter(name)] = decibels;
}

float Mixer::parameter(std::string_view name) const {
    return decibels_[groupOfParameter(name)];
}

void Mixer::unload(AudioClip clip) {
    if (device_ && clip) device_->unload(clip);
}

void Mixer::duck(float realSeconds) {
    float wanted = 0;
    for (const auto& source : sounding_) {
        if (!source || source->paused_ || source->playbacks_.empty() || source->ducking <= wanted) continue;
        wanted = source->ducking;
        // Kept when nobody asks for ducking any more, so that the same sources stay affected while
        // the level comes back.
        duckedBelow_ = source->priority;
    }
    // For 10 dB the way down takes 0.1 s and the way back 0.4 s; the clamp stops exactly at the
    // wanted level.
    const float step = realSeconds * (wanted > ducked_ ? duckingAttack : duckingRelease);
    ducked_ = std::clamp(wanted, ducked_ - step, ducked_ + step);
}

void Mixer::update(float realSeconds) {
    duck(realSeconds);
    if (device_) {
        const std::array groupGains{gainOf(decibels_[0]), gainOf(decibels_[1])};
        const float duckedGain = gainOf(-ducked_);
        voices_.clear();
        for (const auto& source : sounding_) {
            if (!source || source->paused_) continue;
            const float gain = source->volume * groupGains[static_cast<std::size_t>(source->group)] *
                               (source->priority < duckedBelow_ ? duckedGain : 1);
            for (const auto& playback : source->playbacks_)
                voices_.push_back({playback.id, playback.clip, playback.position, gain * playback.volumeFactor,
                                   source->pitch, source->loop && !playback.isOneShot, source->priority});
        }
        device_->update(voices_);
    }

    // A paused source keeps its playbacks and so stays listed, ready to be resumed.
    std::erase_if(sounding_, [&](const Ref<AudioSource>& source) {
        if (!source) return true;
        source->advance(realSeconds);
        source->listed_ = !source->playbacks_.empty();
        return !source->listed_;
    });
}

}  // namespace ember
