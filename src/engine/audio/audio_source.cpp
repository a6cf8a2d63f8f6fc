/*
 * Keeps a list of what one source is sounding, each entry with its own voice number and clock. The
 * first sound puts the source on the mixer's list, and the mixer's update then reads the entries
 * and advances them. Once none is left, that update drops the source.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ember {

void AudioSource::play() {
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.isOneShot; });
    begin(clip, 1, false);
}

void AudioSource::play(AudioClip newClip) {
    clip = newClip;
    play();
}

void AudioSource::playOneShot(AudioClip oneShot, float volumeFactor) {
    begin(oneShot, volumeFactor, true);
}

void AudioSource::stop() {
    playbacks_.clear();
    paused_ = false;
}

float AudioSource::position() const {
    const auto main = std::ranges::find(playbacks_, false, &Playback::isOneShot);
    return main == playbacks_.end() ? 0 : main->position;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::begin(AudioClip what, float volumeFactor, bool isOneShot) {
    if (!what || !isLive()) return;
    paused_ = false;
    playbacks_.push_back({++mixer().lastVoice_, what, volumeFactor, isOneShot});
    // Stopping does not unlist the source, so a restart before the next update must not list it
    // twice.
    if (!std::exchange(listed_, true)) mixer().sounding_.emplace_back(this);
}

void AudioSource::advance(float realSeconds) {
    if (paused_) return;
    for (Playback& playback : playbacks_) {
        playback.position += realSeconds * std::abs(pitch);
        if (loop && !playback.isOneShot && playback.position >= playback.clip.length())
            playback.position = std::fmod(playback.position, playback.clip.length());
    }
    // Written as a negation so that NaN, which fmod gives for a zero length, also ends the
    // playback.
    std::erase_if(playbacks_, [](const Playback& playback) { return !(playback.position < playback.clip.length()); });
}

}  // namespace ember
