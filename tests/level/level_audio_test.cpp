#include <gtest/gtest.h>

#include <set>

#include "core/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "level/engine_audio.h"
#include "support/test_battle.h"

namespace ember {
namespace {

EngineAudio& audioOf(const TestBattle& /*game*/) {
    return *Managers::engineAudio;
}

TEST(LevelAudio, TheVoicesSpeakTheChosenLanguageWhereThereAreRecordings) {
    for (const auto& [chosen, voices] :
         {std::pair{"German", "German"}, {"Russian", "Russian"}, {"French", "English"}}) {
        const TestBattle game({.prepare = [&](DataManager&) { store().setString("LanguageSelected", chosen); }});
        EXPECT_EQ(audioOf(game).LangSelected, voices) << chosen;
    }
}

TEST(LevelAudio, TheMusicPlaysEachTrackOnceInAShuffledRound) {
    TestBattle game;
    EngineAudio& audio = audioOf(game);
    const std::set<std::string> tracks(audio.TrackList.begin(), audio.TrackList.end());
    EXPECT_EQ(tracks.size(), EngineAudio::MAX_TRACK_COUNT);
    EXPECT_TRUE(tracks.contains("Music/track01") && tracks.contains("Music/track18"));
    ASSERT_TRUE(audio.MusicFx->isPlaying());

    // A track that cannot be loaded is passed over, and the round begins again after the last.
    audio.TrackList.assign(EngineAudio::MAX_TRACK_COUNT, "Music/none");
    audio.TrackList.front() = "Music/track01";
    audio.indexTrack = EngineAudio::MAX_TRACK_COUNT - 1;
    audio.MusicFx->stop();
    game.frame();
    EXPECT_FALSE(audio.MusicFx->isPlaying());
    game.frame();
    EXPECT_TRUE(audio.MusicFx->isPlaying());
    EXPECT_EQ(audio.indexTrack, 1);
}

TEST(LevelAudio, TheMusicHoldsItsPlaceWhileTheSliderIsDown) {
    TestBattle game;
    EngineAudio& audio = audioOf(game);
    game.wait(1);
    const int track = audio.indexTrack;

    audio.SliderMusic->setValue(0);
    EXPECT_EQ(game.data().UserData.MusicVolume, 0);
    EXPECT_TRUE(game.data().ModifyUserData);
    const float heard = audio.MusicFx->position();
    game.wait(2);
    EXPECT_FALSE(audio.MusicFx->isPlaying());
    EXPECT_EQ(audio.MusicFx->position(), heard);
    EXPECT_EQ(audio.indexTrack, track);

    audio.SliderMusic->setValue(0.5f);
    game.wait(1);
    EXPECT_TRUE(audio.MusicFx->isPlaying());
    EXPECT_GT(audio.MusicFx->position(), heard);
    EXPECT_EQ(audio.indexTrack, track);
}

TEST(LevelAudio, TheOptionsPanelSoundsAsItOpensAndCloses) {
    TestBattle game;
    EngineAudio& audio = audioOf(game);
    const AudioClip::Data chime{.name = "settings", .seconds = 5};
    audio.SOUND_SHOW_SETTINGS = AudioClip(&chime);

    game.click("Button_Options");
    EXPECT_TRUE(audio.SoundFx->isPlaying());
    EXPECT_EQ(audio.SoundFx->clip, audio.SOUND_SHOW_SETTINGS);
    audio.SoundFx->stop();
    game.click("Button_Resume");
    EXPECT_TRUE(audio.SoundFx->isPlaying());
}

}  // namespace
}  // namespace ember
