/*
 * These tests follow a battle from wave to wave: the first waits for the player's call, later ones
 * come by countdown or by an earlier call, and saves, labels and warnings go along with them. Most
 * battles send a single enemy a wave, so the number of enemies created tells how many waves have
 * begun. Times are chosen half a second off the full seconds, so that a check does not fall on the
 * moment of change.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "core/texts.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "level/saves/wave_keys.h"
#include "support/test_battle.h"

namespace ember {
namespace {

BattleSetup wavesOfOne(std::size_t count) {
    return {.waves = std::vector(count, sending(1))};
}

bool isSaved(TestBattle& game, int wave) {
    return game.data().CheckStoreRecord(game.data().GetLevelSaveName(TestBattle::levelName, wave));
}

// The assertion needs a void function, and when it fails it leaves this helper alone: the calling
// test goes on.
void waitForWaveButton(TestBattle& game) {
    ASSERT_TRUE(game.waitUntil([&] { return game.level().buttonWave->isInteractable(); }));
}

/// Calls the first wave and clears the field: the countdown to the second has just begun.
void clearFirstWave(TestBattle& game) {
    game.callWave();
    // The button stays off while a wave is still being sent. Killing earlier could leave enemies
    // yet to come, and the field would not be clear.
    waitForWaveButton(game);
    game.killAll();
}

TEST(WaveRoutine, TheFirstWaveWaitsForItsCallAndIsSavedThen) {
    TestBattle game(wavesOfOne(2));
    EXPECT_EQ(game.textOf("Label_Info_Wave"), localized("PRESS_BUTTON_NEXT_WAVE"));
    EXPECT_EQ(world().findAllByTag("CursorPath").size(), 1);
    EXPECT_FALSE(isSaved(game, 1));

    game.callWave();
    EXPECT_EQ(game.level().LifeUnitEnemyCount, 1);
    EXPECT_EQ(game.textOf("Label_Info_Wave"), "");
    EXPECT_TRUE(world().findAllByTag("CursorPath").empty());
    EXPECT_TRUE(isSaved(game, 1));
    // Both wave buttons are off right after the call, as the wave has just begun.
    EXPECT_FALSE(game.level().buttonWave->isInteractable() || game.level().buttonWave2->isInteractable());
    EXPECT_THAT(game.events("Level 01 Waves"),
                testing::ElementsAre(testing::StartsWith(R"({"Wave":1,"Continue":false,"Health":20,"Money":80,)")));
}

TEST(WaveRoutine, AStoreThatRefusesTheSaveAndTheLogHoldsUpNoWave) {
    TestBattle game(
        {.waves = std::vector(3, sending(1)), .prepare = [](DataManager& data) { data.UserData.GameLog = true; }});
    const auto file = game.profile() / "store.db";
    game.callWave();
    waitForWaveButton(game);
    sqlite3* rival = nullptr;
    sqlite3_open(file.c_str(), &rival);
    // This takes SQLite's write lock for the second connection: the game can still read, but its
    // writes fail until the lock is gone.
    sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    game.killAll();
    game.click("Button_Pause");  // which a recording tester finds pressed when the field is clear
    game.wait(0.5f);
    // Closing the connection rolls back its open transaction and so frees the file.
    sqlite3_close(rival);
    EXPECT_THAT(logWatch().lines(), testing::Contains(testing::HasSubstr("database is locked")));

    // Long enough for the countdown of 5 seconds, after which the second wave has to come although
    // its save was refused.
    game.wait(6);
    EXPECT_EQ(game.level().CreatedUnitEnemyCount, 2);
    game.killAll();
    game.click("Button_Pause");
    game.wait(0.5f);
    // What the disk refused has reached it with the next save.
    for (const int wave : {2, 3}) EXPECT_TRUE(Store(file).has(WaveKeys(TestBattle::levelName, wave).save)) << wave;
    // A newly opened Store reads the file itself and not what the running game holds in memory.
    EXPECT_TRUE(Store(file).has(WaveKeys(TestBattle::levelName, 1).log));
}

TEST(WaveRoutine, AClearFieldIsSavedAndCountedDownInRunningTime) {
    TestBattle game(wavesOfOne(2));
    clearFirstWave(game);
    EXPECT_TRUE(isSaved(game, 2));
    EXPECT_EQ(game.textOf("Label_Wave"), "Wave 2 / 2");

    game.wait(0.5f);
    for (int left = 5; left > 0; --left) {
        EXPECT_EQ(game.textOf("Label_Info_Wave"), localized(fmt::format("NEXT_WAVE_IN_{}_SECOND", left)));
        EXPECT_EQ(game.level().LifeUnitEnemyCount, 0);
        // Two seconds pass in the pause and one after it. In five rounds 15 seconds go by, but the
        // countdown takes just the 5 running ones.
        game.level().ButtonClick_PAUSE();
        game.wait(2);
        game.level().ButtonClick_PAUSE();
        game.wait(1);
    }
    EXPECT_EQ(game.level().LifeUnitEnemyCount, 1);
}

TEST(WaveRoutine, ACallAmongLivingEnemiesStartsTheWaveAtOnceAndUnsaved) {
    TestBattle game(wavesOfOne(3));
    game.callWave();
    waitForWaveButton(game);

    // The call is made during the pause, so that it can be seen to wait: the count stays at 1
    // until the game runs again, and one frame is then enough.
    game.click("Button_Pause");
    game.callWave();
    EXPECT_EQ(game.level().LifeUnitEnemyCount, 1);

    game.click("Button_Pause");
    game.frame();
    EXPECT_EQ(game.level().LifeUnitEnemyCount, 2);
    // The first enemy was still alive, and a wave is not saved on a field that is not clear.
    EXPECT_FALSE(isSaved(game, 2));
}

TEST(WaveRoutine, ACallCutsTheCountdownShortAtTheEndOfItsSecond) {
    TestBattle game(wavesOfOne(2));
    clearFirstWave(game);
    game.callWave();
    // The call does not start the wave at once; the second that is running out is finished first.
    EXPECT_EQ(game.level().LifeUnitEnemyCount, 0);
    game.wait(1);
    EXPECT_EQ(game.level().LifeUnitEnemyCount, 1);
    EXPECT_EQ(game.level().secondsRemainingToStartWave, 5);
}

TEST(WaveRoutine, ACallInTheCountdownsLastSecondIsUsedUpByThatWave) {
    for (const std::size_t waves : {2, 3}) {
        TestBattle game(wavesOfOne(waves));
        clearFirstWave(game);
        // This falls in the fifth and last second, when the wave is about to start anyway.
        game.wait(4.5f);
        game.callWave();
        game.wait(5);

        // A call left over would start wave 3 at once and make the count 3. With two waves it
        // could instead end the level too early, hence both lengths.
        EXPECT_EQ(game.level().CreatedUnitEnemyCount, 2) << waves;
        EXPECT_FALSE(game.level().isLevelEnd) << waves;
    }
}

TEST(WaveRoutine, WarnsOfTheNearestAirRaidForTenSeconds) {
    const std::string car = sending(1);
    const std::string plane = sending(1, "Plane", "Air");
    // The number in the key is that of the waves in between: a plane in wave 4 gives 2, one in
    // wave 6 gives 4. The last case has five in between, which is too far for a warning, and the
    // plane of the running wave itself does not count.
    const std::pair<std::vector<std::string>, std::string_view> cases[]{
        {{car, plane, car, plane}, "AIR_RAID_IN_NEXT_WAVE"},
        {{car, car, car, plane}, "AIR_RAID_IN_2_WAVE"},
        {{car, car, car, car, car, plane}, "AIR_RAID_IN_4_WAVE"},
        {{plane, car, car, car, car, car, plane}, ""}};

    for (const auto& [waves, key] : cases) {
        TestBattle game({.waves = waves});
        game.callWave();
        game.wait(9.5f);
        EXPECT_EQ(game.textOf("Label_Info_Air"), key.empty() ? "" : localized(key));
        game.wait(1);
        EXPECT_EQ(game.textOf("Label_Info_Air"), "");
    }
}

TEST(WaveRoutine, ANewAirRaidWarningIsNotClearedByTheTimerOfTheOneBefore) {
    const std::string car = sending(1);
    const std::string plane = sending(1, "Plane", "Air");
    TestBattle game({.waves = {car, car, plane, plane}});
    game.callWave();
    EXPECT_EQ(game.textOf("Label_Info_Air"), localized("AIR_RAID_IN_1_WAVE"));
    game.wait(5);
    game.callWave();  // while the first wave's car is still on its way
    EXPECT_EQ(game.textOf("Label_Info_Air"), localized("AIR_RAID_IN_NEXT_WAVE"));

    // About 11 seconds after the first warning, whose ten seconds are over, but just 6 after the
    // second, which has to stay. The next wait goes past the end of that one too.
    game.wait(6);
    EXPECT_EQ(game.textOf("Label_Info_Air"), localized("AIR_RAID_IN_NEXT_WAVE"));
    game.wait(4.5f);
    EXPECT_EQ(game.textOf("Label_Info_Air"), "");
}

TEST(WaveRoutine, AWavePressWhileTheButtonIsOffIsIgnored) {
    TestBattle game({.waves = {sending(3), sending(1)}});
    game.callWave();
    game.wait(0.5f);
    ASSERT_FALSE(game.level().buttonWave->isInteractable());
    // The method is called directly, since a click could not reach it while the button is off.
    game.level().ButtonClick_WAVE();  // as a logged press that is replayed
    EXPECT_FALSE(game.level().isStartNextWave);

    waitForWaveButton(game);
    game.wait(1);
    // The ignored press is not kept for later either: once the button is back on, no further wave
    // starts.
    EXPECT_EQ(game.level().CreatedUnitEnemyCount, 3);
    EXPECT_EQ(game.level().CurrentWave, 1);
}

TEST(WaveRoutine, AWaveWithoutEnemiesIsLoggedAndSkipped) {
    TestBattle game({.waves = {"", sending(1), ""}});
    game.callWave();
    // One call has to be enough. The empty first wave gives way to the second, and the empty last
    // one must not keep the level from ending.
    ASSERT_TRUE(game.waitUntil([&] { return game.level().isLevelEnd; }));
    EXPECT_EQ(game.level().CreatedUnitEnemyCount, 1);
    EXPECT_TRUE(logWatch().takeErrors("Wave 1 of Level 01 brings no enemy"));
    EXPECT_TRUE(logWatch().takeErrors("Wave 3 of Level 01 brings no enemy"));
}

}  // namespace
}  // namespace ember
