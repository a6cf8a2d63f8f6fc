#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ember {

class AudioSource;
class Slider;

/// A level's sounds, voices and music, reached as `Managers::engineAudio`. The level scene binds the clips and sources.
class EngineAudio : public Component, public IGameManager {
public:
    static constexpr int MAX_TRACK_COUNT = 18;

    AudioClip SOUND_BUTTON_TOWER_SELECTED, SOUND_SHOW_SETTINGS, SOUND_INVALID_SELECTED, SOUND_BUILDING, SOUND_PLACEMENT,
        SOUND_UPGRADE_WAVE, SOUND_RICOCHET1, SOUND_RICOCHET2, SOUND_RICOCHET3;
    /// In the player's language once the manager has started; empty where that has no recording.
    AudioClip VOICE_NEXT_WAVE, VOICE_UPDATE, VOICE_SALE, VOICE_UPDATE_COMPLETE, VOICE_CONSTRUCTION_COMPLETE,
        VOICE_HELLFIRE;
    /// For a win with exactly the full lives, and for any other.
    AudioClip MUSIC_WIN_20, MUSIC_WIN;

    Ref<AudioSource> SoundFx, VoiceFx, MusicFx;
    /// These carry their own clips.
    Ref<AudioSource> SoundBomberFx, TowerFx, UIButtonBuy, UIButton, UIButtonLine, UIButtonBonus;
    Ref<Slider> SliderSound, SliderMusic;

    /// The music's resource paths in playing order, and the next one to play.
    std::vector<std::string> TrackList;
    int indexTrack = 0;
    /// The language of the voices.
    std::string LangSelected;

    void Startup() override;

    /// Cuts off the sound that is playing.
    void playSound(AudioClip clip);
    /// Plays over it.
    void playSound(AudioClip clip, float vol);
    void playVoice(AudioClip clip);
    void playButtonBuy();
    void playButtonBonus();
    void playSoundBomberFx();
    AudioClip GetVoiceClip(std::string_view nameClip) const;

    /// Take the volumes from their sliders.
    void SoundVolume();
    void MusicVolume();

    /// Only there so that the pause always has a listener.
    void OnLevelPause(bool /*isPause*/) {}
    void OnLevelSetting(bool isSetting);

    void onCreate() override;
    void onFrame() override;

    // Nothing plays these.
    AudioClip SOUND_BUTTON_UPGRADE, SOUND_TIMELEFT_END, SOUND_TIMELEFT, SOUND_SELECT_BOMBER, SOUND_BLOOD_01,
        SOUND_BLOOD_02, SOUND_BLOOD_03, SOUND_BLOOD_04, SOUND_BLOOD_05, SOUND_BLOOD_06, SOUND_BLOOD_07;
    Ref<AudioSource> SoundLineFx;

private:
    Routine StartWait();
    void shuffleTracks();
    void playNextTrack();
};

}  // namespace ember
