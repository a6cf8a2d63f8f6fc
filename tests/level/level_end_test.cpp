/*
 * Plays levels to victory, defeat or an early exit and checks what each leaves behind: score and
 * stars, opened levels, stored counters, analytics events, achievements and the next scene. The
 * helpers call a wave, kill it and wait for the end flag, while other tests set lives, bosses or
 * time directly to reach a result sooner. Results live in the level dictionary of the DataManager,
 * which resultIn opens for reading and also for preparing an earlier record. Counters such as the
 * number of starts go to the store, where they outlast a restart of the level.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "level/engine_audio.h"
#include "support/test_battle.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Returns the live dictionary, not a copy, so that prepare functions can plant an old score
// through it before the level opens.
TextDictionary& resultIn(DataManager& data, const char* difficulty = "hard") {
    return lookUp(lookUp(data.Dictionary_LevelData, TestBattle::levelName).Dictionary_DifficultyData, difficulty)
        .Dictionary_Data;
}

// Stops at either outcome, so the caller has to check which one it was. A failed assertion here
// leaves only this helper, and the calling test goes on.
void playToTheEnd(TestBattle& game) {
    ASSERT_TRUE(game.waitUntil([&] { return game.level().isLevelEnd || game.level().isGameOver; }, 120));
}

// Kills the wave before anything gets through. The win is flawless only if the caller has not
// taken lives beforehand.
void winFlawlessly(TestBattle& game) {
    game.callWave();
    game.killAll();
    playToTheEnd(game);
}

// Returns false when the time runs out, so a test can also use it to prove that a scene has not
// opened yet.
bool waitForScene(TestBattle& game, std::string_view scene, float seconds = 1) {
    return game.waitUntil([&] { return world().activeScene() == scene; }, seconds);
}

TEST(Victory, TowersWinALevelAndTheResultOutlivesTheProgram) {
    const TempFolder profile;
    int score = 0;
    {
        TestBattle game({.waves = {sending(2), sending(3)}, .machine = {.profile = profile.path()}});
        game.build("TOWER_MACHINE_GUN", {-20, 4}, 5);
        game.callWave();
        playToTheEnd(game);
        game.wait(3);

        score = game.level().scores;
        EXPECT_TRUE(game.isShown("Victory/Star3"));
        // The thousands are set apart and the rest is padded to three digits, so 345000 reads as
        // 345 000.
        EXPECT_EQ(game.textOf("Label_Info_Wave"), fmt::format("Score   {} {:03}", score / 1000, score % 1000));
        EXPECT_EQ(game.textOf("Label_Wave"), "Wave 2 / 2");
        EXPECT_EQ(store().getInt("GameVictory Level 1"), 1);
        EXPECT_THAT(game.events("level_complete"), ElementsAre(HasSubstr(R"("Health":20,"Money":95,"Coins":100,)")));
    }

    TestGame later({.profile = profile.path()});
    auto& result = resultIn(later.data());
    EXPECT_EQ(result["score"], std::to_string(score));
    EXPECT_EQ(result["award"], "3");
    EXPECT_EQ(result["health"], "20");
    EXPECT_EQ(result["achivements"], "1");
    EXPECT_EQ(later.data().UserData.NUNMER_OF_KILLED_ENEMY, 5);
    // Winning the first level opens the second and leaves the third closed.
    EXPECT_EQ(later.data().Dictionary_LevelData.nth(1)->second.Status, "open");
    EXPECT_EQ(later.data().Dictionary_LevelData.nth(2)->second.Status, "close");
}

TEST(Victory, ScoreAndStarsFollowLivesBossesAndTime) {
    struct Case {
        int livesLost, bossesThrough;
        float seconds;
        int score;
        std::string_view award;
    };
    // All rows fit 15000 for each life left, counting at least one, plus 45000 less 15 a second
    // for at most 1000 seconds. One lost life in 500 seconds gives 285000 + 37500 = 322500. With
    // 25 lives lost, one still counts: 15000 + 41250 = 56250. A boss that got through leaves one
    // star, even with no life lost.
    for (const Case& test : {Case{0, 0, 0, 345000, "3"},
                             {1, 0, 500, 322500, "2"},
                             {0, 1, 1000, 330000, "1"},
                             {19, 0, 5000, 45000, "2"},
                             {25, 1, 250, 56250, "1"}}) {
        TestBattle game;
        EngineLevel& level = game.level();
        level.HealthSpent = test.livesLost;
        level.CountBoss = test.bossesThrough;
        level.GamePlayTime = test.seconds;
        level.LevelEnd();

        EXPECT_EQ(level.scores, test.score);
        EXPECT_EQ(resultIn(game.data())["award"], test.award) << test.score;
    }
}

TEST(Victory, ALowerScoreIsRecordedOnlyWhenFlawless) {
    for (const int livesLost : {0, 1}) {
        TestBattle game({.prepare = [](DataManager& data) { resultIn(data)["score"] = "9000000"; }});
        game.level().SubHealth(livesLost);
        winFlawlessly(game);
        // Without losses the new result replaces the old one although its score is lower; with one
        // life lost the old 9000000 stays. The next level opens in both cases.
        EXPECT_EQ(resultIn(game.data())["score"] == "9000000", livesLost > 0);
        EXPECT_EQ(game.data().Dictionary_LevelData.nth(1)->second.Status, "open");
    }
}

TEST(Victory, ReportsScoresAndAchievements) {
    TestBattle game({.prepare = [](DataManager& data) {
        // One kill short of 2500, so the wave that wins the level also completes the achievement.
        data.UserData.NUNMER_OF_KILLED_ENEMY = 2499;
        resultIn(data, "easy")["score"] = "7";
    }});
    winFlawlessly(game);
    game.frames(5);

    const LocalAccount& account = game.services().gameServices.account();
    const auto percentOf = [&](std::string_view key) {
        const auto progress = account.achievements();
        const auto found = progress.find(lookUp(game.data().Dictionary_Achivements, key));
        // An achievement that was not reported reads as 0, the same as one reported without
        // progress.
        return found == progress.end() ? 0 : found->second;
    };
    EXPECT_EQ(percentOf("Level 01 hard"), 100);
    EXPECT_EQ(percentOf("2500_EnemiesDefeated"), 100);
    EXPECT_EQ(percentOf("5000_EnemiesDefeated"), 0);
    // About 2500 of 200000 is 1.25 per cent, which is reported as 2.
    EXPECT_EQ(percentOf("200000_EnemiesDefeated"), 2);

    const auto bestOf = [&](std::string_view key) {
        return account.leaderboards().at(lookUp(game.data().Dictionary_LeaderBoard, key)).front().points;
    };
    EXPECT_EQ(bestOf("Level 01 hard"), game.level().scores);
    // The total adds up the difficulties of the level: this score on hard plus the 7 planted on
    // easy.
    EXPECT_EQ(bestOf("All"), game.level().scores + 7);
}

TEST(Victory, ALevelThatTheServicesDoNotKnowStillEndsAsWon) {
    TestBattle game({.prepare = [](DataManager& data) {
        data.Dictionary_Achivements.erase("Level 01 hard");
        data.Dictionary_LeaderBoard.erase("Level 01 hard");
    }});
    winFlawlessly(game);
    // The unknown keys are logged as errors, but they must not cut the ending short: the stars and
    // the opened level are still recorded.
    EXPECT_TRUE(logWatch().takeErrors("There is no achievement"));
    EXPECT_TRUE(logWatch().takeErrors("There is no leaderboard"));
    EXPECT_EQ(resultIn(game.data())["award"], "3");
    EXPECT_EQ(game.data().Dictionary_LevelData.nth(1)->second.Status, "open");
}

TEST(Victory, TheLevelIsLeftAfterSevenRunningSecondsAndAsksForARatingOnce) {
    TestBattle game({.prepare = [](DataManager& data) { data.UserData.MusicVolume = 0; }});
    winFlawlessly(game);
    game.tapKey(Key::Escape);
    EXPECT_FALSE(game.level().isOptions);
    game.click("Button_Pause");
    // Ten paused seconds would be more than enough to leave the level if they counted. After
    // resuming, 6.5 seconds are still too few and one more is enough.
    game.wait(10);
    game.click("Button_Pause");
    EXPECT_FALSE(waitForScene(game, "RateScene", 6.5f));
    EXPECT_TRUE(waitForScene(game, "RateScene"));
    EXPECT_EQ(store().getString("rate_scene"), "LevelScene");

    // With this mark in the store the rating scene is skipped, and the continue button leads
    // straight back to the map. Leaving after a win is not logged as quitting.
    store().setInt("rate_game", 1);
    game.openLevel(TestBattle::levelName);
    winFlawlessly(game);
    game.wait(1);
    game.click("Button_Continue");
    EXPECT_TRUE(waitForScene(game, "LevelScene"));
    EXPECT_TRUE(game.events("level_quit").empty());
}

TEST(Victory, TheFanfareSuitsTheLivesKeptPlaysOnceAndIsWaitedOutWhenLong) {
    const AudioClip::Data flawless{.name = "flawless", .seconds = 9};
    const AudioClip::Data plain{.name = "plain", .seconds = 5};
    // With all 20 lives, with one lost, and with one gained.
    for (const auto& [livesChange, fanfare, seconds] :
         {std::tuple{0, &flawless, 9.0f}, {-1, &plain, 7.0f}, {1, &plain, 7.0f}}) {
        SCOPED_TRACE(livesChange);
        TestBattle game;
        EngineAudio& audio = *Managers::engineAudio;
        audio.MUSIC_WIN_20 = AudioClip(&flawless);
        audio.MUSIC_WIN = AudioClip(&plain);
        // Switched on by hand, so that the later check shows the fanfare turning it off.
        audio.MusicFx->loop = true;
        if (livesChange < 0) game.level().SubHealth(-livesChange);
        if (livesChange > 0) game.level().AddHealth(livesChange);
        winFlawlessly(game);

        EXPECT_EQ(audio.MusicFx->clip, AudioClip(fanfare));
        EXPECT_TRUE(audio.MusicFx->isPlaying());
        EXPECT_FALSE(audio.MusicFx->loop);
        EXPECT_FALSE(waitForScene(game, "RateScene", seconds - 0.3f));
        EXPECT_TRUE(waitForScene(game, "RateScene"));
    }
}

TEST(Defeat, TheLastLifeEndsTheLevelOnce) {
    TestBattle game(
        {.waves = {sending(3, "Brute"), sending(1)}, .enemies = enemyItem("Brute", "<playerdamage>17</playerdamage>")});
    game.callWave();
    playToTheEnd(game);
    // A late loss after the end. Two brutes take 34 of 20 lives, leaving -14, and these 5 no
    // longer change that; they only raise the lives spent from 34 to 39. The label still shows the
    // 3 lives left after the first brute.
    game.level().SubHealth(5);

    EXPECT_TRUE(game.level().isGameOver);
    EXPECT_EQ(game.level().GetHealth(), -14);
    EXPECT_EQ(game.level().HealthSpent, 39);
    EXPECT_EQ(game.textOf("Label_Health"), "Lives 3");
    EXPECT_EQ(gameTime().scale, 0);
    EXPECT_EQ(store().getInt("GameOver Level 1"), 1);
    // Exactly one event, although lives were taken again after the defeat.
    EXPECT_THAT(game.events("level_fail"), ElementsAre(AllOf(HasSubstr(R"("Attempts":1,)"), Not(HasSubstr("Health")))));

    EXPECT_FALSE(game.isReachable(game.object("Button_DeleteWave"))) << "a press meant for the battle would hit it";
    game.wait(2);
    EXPECT_TRUE(game.isShown("Label_Defeat"));
    EXPECT_TRUE(game.isReachable(game.object("Button_DeleteWave")));

    game.tapKey(Key::Escape);
    game.tapKey(Key::Escape);
    EXPECT_TRUE(game.isShown("Panel_Setting"));
    EXPECT_FALSE(game.isShown("Button_Resume"));
}

TEST(Defeat, OpensTheSavedWavesOverTheOptionsWithoutEverDrawingBoth) {
    TestBattle game;
    game.callWave();
    game.level().SubHealth(20);
    // Checked on every frame, because a single frame with both panels showing would be seen as a
    // flicker and missed by a check at the end.
    for (int frame = 0; frame < 120; ++frame) {
        game.frame();
        EXPECT_FALSE(game.isShown("Panel_Setting/Options") && game.isShown("PanelGameLoadWave")) << frame;
    }
    EXPECT_TRUE(game.isShown("Panel_Setting"));
    EXPECT_TRUE(game.isShown("PanelGameLoadWave"));
    game.click("Button_LoadBack");
    EXPECT_TRUE(game.isShown("Panel_Setting/Options"));
}

TEST(Leaving, ARestartCountsAsQuittingOnlyDuringPlay) {
    TestBattle game;
    game.callWave();
    game.click("Button_Options");
    game.click("Button_Restart");
    game.waitForLevel();
    EXPECT_TRUE(game.level().isFirstWave);
    EXPECT_EQ(gameTime().scale, 1);

    // Ends the level in defeat, so the second restart is made after play is over. It counts as a
    // third start but adds neither to the restart counter nor to the quit events.
    game.level().SubHealth(20);
    game.wait(2);
    game.click("Button_LoadBack");
    game.click("Button_Restart");
    game.waitForLevel();

    EXPECT_EQ(game.level().GetHealth(), 20);
    EXPECT_EQ(store().getInt("StartGame Level 1"), 3);
    EXPECT_EQ(store().getInt("Restart Level 1"), 1);
    EXPECT_EQ(game.events("level_quit").size(), 1);
}

TEST(Leaving, TheExitButtonSavesTheOptionsAndReturnsToTheMap) {
    TestBattle game;
    game.click("Button_Options");
    game.click("Slider_Music");
    game.click("Button_Exit");
    // The cleared flag shows that the moved slider has been saved. The restart button must be out
    // of reach at once, before the map has opened.
    EXPECT_FALSE(game.data().ModifyUserData);
    EXPECT_FALSE(game.isReachable(game.object("Button_Restart")));
    EXPECT_TRUE(waitForScene(game, "LevelScene"));
    EXPECT_EQ(store().getInt("Exit Level 1"), 1);
}

}  // namespace
}  // namespace ember
