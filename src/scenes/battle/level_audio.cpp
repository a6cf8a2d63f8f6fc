/*
 * Fills the audio manager's clip fields from a table of resource paths, then hangs one child
 * object with an audio source on the manager's object for each source field. The clips come first,
 * because two of the sources are built from fields that the table fills. Sources made without a
 * clip start with an empty one.
 */
#include "scenes/battle/level_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "level/engine_audio.h"

namespace ember {
namespace {

// Each row ties a field of the manager to the path of its clip, so a further clip takes a field of
// type AudioClip and a row here, with no change to the loop.
constexpr std::pair<AudioClip EngineAudio::*, const char*> clips[]{
    {&EngineAudio::SOUND_BUTTON_UPGRADE, "sound/upgrade_button"},
    {&EngineAudio::SOUND_BUTTON_TOWER_SELECTED, "sound/select"},
    {&EngineAudio::SOUND_SHOW_SETTINGS, "sound/settings"},
    {&EngineAudio::SOUND_TIMELEFT, "sound/timeleft"},
    {&EngineAudio::SOUND_TIMELEFT_END, "sound/timeleft_end"},
    {&EngineAudio::SOUND_INVALID_SELECTED, "sound/invalid"},
    {&EngineAudio::SOUND_BUILDING, "sound/building"},
    {&EngineAudio::SOUND_PLACEMENT, "sound/placement"},
    {&EngineAudio::SOUND_UPGRADE_WAVE, "sound/upgrade_work"},
    {&EngineAudio::SOUND_SELECT_BOMBER, "sound/select_strike"},
    {&EngineAudio::SOUND_RICOCHET1, "sound/ricochet_1"},
    {&EngineAudio::SOUND_RICOCHET2, "sound/ricochet_2"},
    {&EngineAudio::SOUND_RICOCHET3, "sound/ricochet_3"},
    {&EngineAudio::SOUND_BLOOD_01, "sound/blood_1"},
    {&EngineAudio::SOUND_BLOOD_02, "sound/blood_2"},
    {&EngineAudio::SOUND_BLOOD_03, "sound/blood_3"},
    {&EngineAudio::SOUND_BLOOD_04, "sound/blood_4"},
    {&EngineAudio::SOUND_BLOOD_05, "sound/blood_5"},
    {&EngineAudio::SOUND_BLOOD_06, "sound/blood_6"},
    {&EngineAudio::SOUND_BLOOD_07, "sound/blood_7"},
    {&EngineAudio::VOICE_NEXT_WAVE, "voice/English/next_wave"},
    {&EngineAudio::VOICE_UPDATE, "voice/English/upgrading"},
    {&EngineAudio::VOICE_SALE, "voice/English/sold"},
    {&EngineAudio::VOICE_UPDATE_COMPLETE, "voice/English/upgrade_complete"},
    {&EngineAudio::VOICE_CONSTRUCTION_COMPLETE, "voice/English/construction_complete"},
    {&EngineAudio::VOICE_HELLFIRE, "voice/English/hellfire"},
    {&EngineAudio::MUSIC_WIN, "Music/victory"},
    {&EngineAudio::MUSIC_WIN_20, "Music/victory_flawless"},
};

/// What answers the player is heard however many guns are firing.
constexpr int aboveTheBattle = 100;
/// The music too, but it steps back with the battle while the announcer speaks.
constexpr int musicPriority = 50;
/// Decibels by which the battle steps back while the announcer speaks.
constexpr float announcerOverTheBattle = 12;

}  // namespace

void addSounds(EngineAudio& audio) {
    // This has to run before the sources are made: SoundBomberFx and TowerFx below are given
    // SOUND_SELECT_BOMBER and SOUND_UPGRADE_WAVE as they stand at that moment.
    for (const auto& [field, path] : clips) audio.*field = loadClip(path);

    // Returns a reference to the new source, so that the caller can store it and then adjust it.
    const auto addSource = [&](const char* name, AudioClip clip = {}) -> AudioSource& {
        auto& source = audio.object().addChild(name).add<AudioSource>(clip);
        source.priority = aboveTheBattle;
        return source;
    };
    audio.SoundFx = addSource("SoundFx");
    audio.VoiceFx = addSource("VoiceFx");
    audio.VoiceFx->ducking = announcerOverTheBattle;
    audio.SoundBomberFx = addSource("SoundBomberFx", audio.SOUND_SELECT_BOMBER);
    audio.TowerFx = addSource("TowerFx", audio.SOUND_UPGRADE_WAVE);
    // These four clips have no row in the table; they are loaded here and handed straight to their
    // sources.
    audio.UIButtonBuy = addSource("UIButtonBuy", loadClip("sound/buy"));
    audio.UIButton = addSource("UIButton", loadClip("sound/click"));
    audio.UIButtonLine = addSource("UIButtonLine", loadClip("sound/improve"));
    audio.UIButtonBonus = addSource("UIButtonBonus", loadClip("sound/bonus"));

    audio.MusicFx = addSource("MusicFx");
    audio.MusicFx->group = MixerGroup::Music;
    // Replaces the 100 that addSource has just set with 50, so it must follow the call.
    audio.MusicFx->priority = musicPriority;
    // The object is named MusicFx but tagged differently, so a lookup must not mix the two up.
    audio.MusicFx->object().tag = "AudioSourceMusic";
}

}  // namespace ember
