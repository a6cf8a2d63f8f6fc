/*
 * Plays a level's sounds, voices and music, and ties two sliders to the volumes in the user data.
 * Startup() starts a routine that waits for the data manager and then the level before it finds
 * the voices and shuffles the tracks. Once the status is Started, onFrame() keeps the music going
 * from track to track, and slider changes pause or resume the sources.
 */
#include "level/engine_audio.h"

#include "core/data_manager.h"
#include "core/game_event_define.h"
#include "core/managers.h"
#include "engine/audio/audio_source.h"
#include "engine/format/date_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "level/engine_level.h"

namespace ember {
namespace {

std::string voiceLanguage() {
    const std::string chosen = store().getString(DataManagerDefine::STR_LANGUAGE_SELECTED);
    // Any other choice, or none, falls back to English.
    return chosen == "German" || chosen == "Russian" ? chosen : "English";
}

/// A source is held where it is while its volume is 0.
void follow(float volume, float& option, AudioSource& source) {
    // option refers into the user data, so the flag below marks that data as changed.
    option = volume;
    Managers::dataManager->ModifyUserData = true;
    volume > 0 ? source.resume() : source.pause();
}

}  // namespace

void EngineAudio::onCreate() {
    messenger().addListener(GameEventDefine::LEVEL_BUTTON_CLICK_PAUSE, *this, &EngineAudio::OnLevelPause);
    messenger().addListener(GameEventDefine::LEVEL_BUTTON_CLICK_SETTING, *this, &EngineAudio::OnLevelSetting);
}

void EngineAudio::Startup() {
    status = ManagerStatus::Initializing;
    startRoutine(StartWait());
}

Routine EngineAudio::StartWait() {
    co_await until([] { return Managers::dataManager->isStarted(); });
    LangSelected = voiceLanguage();
    co_await until([] { return Managers::engineLevel->isStarted(); });

    SliderSound->setValue(userData().SoundVolume);
    SliderMusic->setValue(userData().MusicVolume);
    for (AudioClip* voice : {&VOICE_NEXT_WAVE, &VOICE_UPDATE, &VOICE_SALE, &VOICE_UPDATE_COMPLETE,
                             &VOICE_CONSTRUCTION_COMPLETE, &VOICE_HELLFIRE})
        *voice = GetVoiceClip(voice->name());
    MusicFx->loop = false;
    shuffleTracks();
    // Set last: until then SoundVolume() and MusicVolume() return at once, so filling the sliders
    // above changes no setting, and onFrame() cannot reach for a track before the list exists.
    status = ManagerStatus::Started;
}

void EngineAudio::shuffleTracks() {
    for (int number = 1; number <= MAX_TRACK_COUNT; ++number)
        TrackList.push_back(fmt::format("Music/track{:02}", number));

    // A generator of its own leaves the battle's draws as they would have been.
    Random random(static_cast<int>(DateTime::now().ticks));
    // Swapping only reorders the list, so each track stays in it exactly once.
    for (std::string& track : TrackList) std::swap(track, random.pick(TrackList));
}

void EngineAudio::onFrame() {
    if (!isStarted() || !Managers::dataManager->isStarted() || userData().MusicVolume <= 0) return;
    if (Managers::engineLevel->isGameOver || Managers::engineLevel->isLevelEnd) return;
    // A track paused midway is not playing either, but its position is above 0, so it is not taken
    // for finished.
    if (!MusicFx->isPlaying() && MusicFx->position() == 0) playNextTrack();
}

void EngineAudio::playNextTrack() {
    // After the last track the index is 18 and wraps to 0. It moves on even when a clip is not
    // found, so the next frame tries the following track.
    indexTrack %= MAX_TRACK_COUNT;
    if (const AudioClip track = findClip(TrackList.at(static_cast<std::size_t>(indexTrack++)))) MusicFx->play(track);
}

void EngineAudio::playSound(AudioClip clip) {
    SoundFx->play(clip);
}

void EngineAudio::playSound(AudioClip clip, float vol) {
    SoundFx->playOneShot(clip, vol);
}

void EngineAudio::playVoice(AudioClip clip) {
    // A voice without a recording leaves the one now playing alone.
    if (clip) VoiceFx->play(clip);
}

void EngineAudio::playButtonBuy() {
    UIButtonBuy->play();
}

void EngineAudio::playButtonBonus() {
    UIButtonBonus->play();
}

void EngineAudio::playSoundBomberFx() {
    SoundBomberFx->play();
}

AudioClip EngineAudio::GetVoiceClip(std::string_view nameClip) const {
    return findClip(fmt::format("voice/{}/{}", LangSelected, nameClip));
}

void EngineAudio::SoundVolume() {
    if (!isStarted()) return;
    Managers::dataManager->SetSoundVolume(SliderSound->value());
    follow(SliderSound->value(), userData().SoundVolume, *SoundFx);
}

void EngineAudio::MusicVolume() {
    if (!isStarted()) return;
    Managers::dataManager->SetMusicVolume(SliderMusic->value());
    follow(SliderMusic->value(), userData().MusicVolume, *MusicFx);
}

void EngineAudio::OnLevelSetting(bool /*isSetting*/) {
    playSound(SOUND_SHOW_SETTINGS);
}

}  // namespace ember
