#pragma once

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace ember {

/// Plays one clip at a time, and any number of one-shots over it. Sound runs on real time, whatever the time scale.
/// A source falls silent when it is disabled, deactivated or destroyed.
class AudioSource : public Component {
public:
    /// What `play` plays; changing it does not affect what is sounding.
    AudioClip clip;
    MixerGroup group = MixerGroup::Sound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Among more sounds than the device can play, the higher priorities are heard.
    int priority = 0;
    /// While this source sounds, every source of a lower priority is so many decibels quieter: the announcer over the
    /// battle. 0 for none.
    float ducking = 0;

    AudioSource() { playbacks_.reserve(playbacksAhead); }
    explicit AudioSource(AudioClip initialClip, float initialVolume = 1) : AudioSource() {
        clip = initialClip;
        volume = initialVolume;
    }

    /// Starts `clip` from its beginning. Without a clip, or while the source is not live, it only stops the last one.
    void play();
    void play(AudioClip newClip);
    void playOneShot(AudioClip oneShot, float volumeFactor = 1);
    void stop();
    void pause() { paused_ = true; }
    /// Goes on where `pause` left off.
    void resume() { paused_ = false; }

    bool isPlaying() const { return !paused_ && !playbacks_.empty(); }
    /// Seconds into the clip; 0 when it is stopped or has ended.
    float position() const;

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    friend class Mixer;

    struct Playback {
        AudioDevice::VoiceId id;
        AudioClip clip;
        float volumeFactor;
        bool isOneShot;
        float position = 0;
    };

    /// Room for so many sounds at once, made when the source is, so that a pooled object's first shot allocates
    /// nothing in the middle of a battle.
    static constexpr int playbacksAhead = 4;

    void begin(AudioClip what, float volumeFactor, bool isOneShot);
    void advance(float realSeconds);

    std::vector<Playback> playbacks_;
    bool paused_ = false;
    bool listed_ = false;
};

}  // namespace ember
