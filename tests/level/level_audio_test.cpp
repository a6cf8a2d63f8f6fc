/*
 * Exercises the battle's audio: the two volume sliders, the choice of voice language, the music
 * playlist and the sounds of the options panel. The tests work the real controls and then compare
 * the mixer parameters, the saved options and the state of the audio sources. The audio object is
 * reached through Managers, so a TestBattle must exist before it is used.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "frontend/menu_scene.h"
#include "level/engine_audio.h"
#include "support/test_battle.h"

namespace ember {
namespace {

/// Moves a slider of the options panel to its left end.
void turnDown(TestBattle& game, std::string_view slider) {
    const Vec2 knob = game.centreOf(std::string(slider) + "/Knob");
    game.drag(knob, knob - Vec2(400, 0));
}

TEST(LevelAudio, EachSliderTurnsItsGroupAtOnceAndHoldsItsSourceAtZero) {
    const AudioClip::Data hum{.seconds = 30};
    TestBattle game;
    EngineAudio& audio = *Managers::engineAudio;
    game.wait(1);
    ASSERT_TRUE(audio.MusicFx->isPlaying());
    game.click("Button_Options");
    // The music is already playing, but the sound source needs a long clip of its own; otherwise
    // there would be nothing to hold when its slider reaches zero.
    audio.SoundFx->play(AudioClip(&hum));

    const struct {
        const char* slider;
        const char* parameter;
        float UserDataList::*option;
        AudioSource& source;
    } cases[] = {{"Slider_Music", "musicVolume", &UserDataList::MusicVolume, *audio.MusicFx},
                 {"Slider_Sound", "soundVolume", &UserDataList::SoundVolume, *audio.SoundFx}};
    for (const auto& [slider, parameter, option, source] : cases) {
        SCOPED_TRACE(slider);
        // Cleared for each slider, so that the second cannot pass on the change made by the first.
        game.data().ModifyUserData = false;
        turnDown(game, slider);
        EXPECT_EQ(mixer().parameter(parameter), Mixer::silenceDecibels);
        EXPECT_EQ(game.data().UserData.*option, 0);
        EXPECT_TRUE(game.data().ModifyUserData);
        EXPECT_FALSE(source.isPlaying());
        // At zero the source is paused, not stopped: its position stands still for the second that
        // follows and is the starting point once the volume returns.
        const float heldAt = source.position();
        game.wait(1);
        EXPECT_EQ(source.position(), heldAt);

        // A click lands on the middle of the slider and sets it to 0.5. The expected level is 20
        // times the natural logarithm of 0.5, about -13.86.
        game.click(slider);
        EXPECT_NEAR(mixer().parameter(parameter), -13.86f, 0.1f);
        EXPECT_NEAR(game.data().UserData.*option, 0.5f, 0.01f);
        EXPECT_TRUE(source.isPlaying());
        game.wait(0.5f);
        EXPECT_NEAR(source.position(), heldAt + 0.5f, 0.05f) << "It goes on where it stopped";
    }

    // What the battle set is what the menu shows.
    game.openScene("MenuScene");
    game.wait(0.7f);
    const auto& menu = game.object("MenuScene").get<MenuScene>();
    EXPECT_NEAR(menu.SliderMusic->value(), 0.5f, 0.01f);
    EXPECT_NEAR(menu.SliderSound->value(), 0.5f, 0.01f);
}

TEST(LevelAudio, WithoutMusicNoTrackStartsUntilTheSliderIsRaised) {
    TestBattle game({.prepare = [](DataManager& data) { data.UserData.MusicVolume = 0; }});
    EngineAudio& audio = *Managers::engineAudio;
    game.wait(1);
    EXPECT_FALSE(audio.MusicFx->isPlaying());
    // The index counts on when a track starts, so 0 shows that no track was used up while the
    // music was off.
    EXPECT_EQ(audio.indexTrack, 0);

    game.click("Button_Options");
    game.click("Slider_Music");
    game.frame();
    EXPECT_TRUE(audio.MusicFx->isPlaying());
    EXPECT_EQ(audio.indexTrack, 1);
}

TEST(LevelAudio, TheVoicesSpeakTheChosenLanguageWhereThereAreRecordings) {
    for (const auto& [chosen, voices] :
         {std::pair{"German", "German"}, {"Russian", "Russian"}, {"French", "English"}}) {
        // The language is stored before the level opens, and each pass needs a new game for the
        // audio to pick it up. French has no recordings and falls back to English.
        const TestBattle game({.prepare = [&](DataManager&) { store().setString("LanguageSelected", chosen); }});
        EXPECT_EQ(Managers::engineAudio->LangSelected, voices) << chosen;
    }
}

TEST(LevelAudio, TheMusicPlaysEachTrackOnceInAShuffledRound) {
    TestBattle game;
    EngineAudio& audio = *Managers::engineAudio;
    // A set drops duplicates, so reaching the full track count proves that all entries differ.
    const std::set<std::string> tracks(audio.TrackList.begin(), audio.TrackList.end());
    EXPECT_EQ(tracks.size(), EngineAudio::MAX_TRACK_COUNT);
    EXPECT_TRUE(tracks.contains("Music/track01") && tracks.contains("Music/track18"));
    ASSERT_TRUE(audio.MusicFx->isPlaying());

    // A track that cannot be loaded is passed over, and the round begins again after the last.
    audio.TrackList.assign(EngineAudio::MAX_TRACK_COUNT, "Music/none");
    audio.TrackList.front() = "Music/track01";
    // Points at the last entry, which cannot be loaded. The first frame fails on it and stays
    // silent; the next wraps round to the front, plays track01 and moves the index to 1.
    audio.indexTrack = EngineAudio::MAX_TRACK_COUNT - 1;
    audio.MusicFx->stop();
    game.frame();
    EXPECT_FALSE(audio.MusicFx->isPlaying());
    game.frame();
    EXPECT_TRUE(audio.MusicFx->isPlaying());
    EXPECT_EQ(audio.indexTrack, 1);
}

TEST(LevelAudio, TheOptionsPanelSoundsAsItOpensAndCloses) {
    TestBattle game;
    EngineAudio& audio = *Managers::engineAudio;
    const AudioClip::Data chime{.name = "settings", .seconds = 5};
    audio.SOUND_SHOW_SETTINGS = AudioClip(&chime);

    game.click("Button_Options");
    EXPECT_TRUE(audio.SoundFx->isPlaying());
    EXPECT_EQ(audio.SoundFx->clip, audio.SOUND_SHOW_SETTINGS);
    // Silenced so that the source can only be playing again because closing the panel started it.
    audio.SoundFx->stop();
    game.click("Button_Resume");
    EXPECT_TRUE(audio.SoundFx->isPlaying());
}

}  // namespace
}  // namespace ember
