/*
 * These tests drive the list of saved waves inside a simulated battle. They call waves, write
 * saves or restore shipped ones, mostly open the list with the same clicks a player makes, and
 * then compare the rows with the level's data and the store. The helpers read the row components
 * straight from the level, so a check sees what the player would see and is blind to how a row was
 * filled.
 */
#include <gmock/gmock.h>

#include "core/widgets/button_click.h"
#include "engine/ui/ui.h"
#include "level/saves/wave_keys.h"
#include "support/test_battle.h"

namespace ember {
namespace {

using testing::ElementsAre;

// Waves count from 1 and the list from 0, so wave 4 is index 3. A wave without a row makes at()
// throw, which fails the test instead of reading past the end.
ButtonClickParam& rowOf(TestBattle& game, int wave) {
    return *game.level().ButtonClickGameLoadWaveList.at(static_cast<std::size_t>(wave - 1));
}

/// What each row says of its save: "L" for an enabled load button, "H" for lives and "D" for a date.
std::vector<std::string> rows(TestBattle& game) {
    std::vector<std::string> marks;
    for (const Ref<ButtonClickParam>& row : game.level().ButtonClickGameLoadWaveList)
        marks.push_back(fmt::format("{}{}{}", row->Btn->isInteractable() ? "L" : "",
                                    row->LabelTop->text.empty() ? "" : "H", row->LabelBottom->text.empty() ? "" : "D"));
    return marks;
}

void openList(TestBattle& game) {
    game.click("Button_Options");
    game.click("Button_LoadGame");
}

TEST(WaveList, AfterALossThePlayerPicksAnEarlierWaveAndPlaysOn) {
    // Each Brute that gets through costs 7 lives. From 20 lives, waves 2 and 3 are saved with 13
    // and 6, and the third Brute ends the battle, so wave 4 has no save and its row stays blank.
    TestBattle game({.waves = {sending(1, "Brute"), sending(1, "Brute"), sending(1, "Brute"), sending(1)},
                     .enemies = enemyItem("Brute", "<playerdamage>7</playerdamage>")});
    game.callWave();
    ASSERT_TRUE(game.waitUntil([&] { return game.level().isGameOver; }, 120));
    game.wait(2);
    EXPECT_THAT(rows(game), ElementsAre("LHD", "LHD", "LHD", ""));
    EXPECT_EQ(rowOf(game, 2).LabelTop->text, "Lives 13");

    // A click on a row without a save must not start a load, hence the flag is checked before the
    // click on row 2 that does.
    game.clickAt(game.centreOf(rowOf(game, 4).object()));
    EXPECT_FALSE(game.data().isContinueLoadLevel);
    game.clickAt(game.centreOf(rowOf(game, 2).object()));
    game.waitForLevel();
    EXPECT_EQ(game.level().GetHealth(), 13);

    game.click("Button_Pause");
    game.build("TOWER_MACHINE_GUN", {-20, 4}, 4);
    ASSERT_TRUE(game.waitUntil([&] { return game.level().isLevelEnd; }, 120));
    EXPECT_EQ(game.level().stars(), 2) << "the lives lost before the save still count";
}

TEST(WaveList, ALongListOpensAtTheCurrentWave) {
    TestBattle game({.waves = std::vector(30, sending(1))});
    game.click("Button_Options");
    // The last wave, then the first, then one in the middle: the list has to scroll both ways
    // between two openings, so a position left over from the opening before is noticed.
    for (const int wave : {30, 1, 17}) {
        game.level().CurrentWave = wave;
        game.click("Button_LoadGame");
        EXPECT_TRUE(game.isReachable(rowOf(game, wave).object())) << wave;
        // The list is closed again so that the next click opens it anew and places it by the new
        // CurrentWave.
        game.click("Button_LoadBack");
    }
}

TEST(WaveList, MarksTheWavesWithAircraftAndBoats) {
    TestBattle game(
        {.waves = {sending(1), sending(1, "Plane", "Air"), sending(1, "Plane", "Air") + sending(1, "Boat", "Sea")}});
    for (const int wave : {1, 2, 3}) {
        // The upper picture marks aircraft and the lower one boats: wave 1 shows neither, wave 2
        // the upper, wave 3 both.
        EXPECT_EQ(rowOf(game, wave).ImgLeftTop->object().isActive(), wave >= 2);
        EXPECT_EQ(rowOf(game, wave).ImgLeftBottom->object().isActive(), wave == 3);
    }
}

TEST(WaveList, SavingAnEarlierWaveTakesTheLaterOnesDatesAndDeletingTakesAll) {
    TestBattle game({.waves = std::vector(4, sending(1))});
    // Wave 2 is saved a second time after 3 and 4. That takes the dates of the two later waves but
    // leaves their saves, so their rows read "LH" and can still be loaded.
    for (const int wave : {1, 2, 3, 4, 2}) game.level().SaveGame(TestBattle::levelName, wave);
    const WaveKeys second(TestBattle::levelName, 2);
    // The log is written by hand, so that the deletion below has one to remove.
    game.data().SaveStoreRecord(second.log, "log");
    openList(game);
    EXPECT_THAT(rows(game), ElementsAre("LHD", "LHD", "LH", "LH"));

    game.clickAt(game.centreOf(rowOf(game, 1).ButtonClickOptions->object()));
    // Deleting wave 1 must leave the records of wave 2 alone; this key goes with wave 2 itself.
    EXPECT_TRUE(store().has(second.lastWave));
    game.clickAt(game.centreOf(rowOf(game, 2).ButtonClickOptions->object()));
    // The label with the lives stays on a deleted row although its stored health is gone, so "H"
    // here does not mean that a save exists.
    EXPECT_THAT(rows(game), ElementsAre("H", "H", "LH", "LH"));
    for (const std::string& key : {second.save, second.date, second.health, second.log, second.lastWave})
        EXPECT_FALSE(store().has(key)) << key;
}

TEST(WaveList, LoadingGoesByWayOfAnAdvertWhileThoseAreNotRemoved) {
    TestBattle game({.prepare = [](DataManager& data) { data.isRemoveAds = false; }});
    game.skipWallClock(std::chrono::hours(1));
    game.callWave();
    openList(game);
    game.click("Button_LoadWave");
    EXPECT_TRUE(game.waitUntil([] { return world().activeScene() == "AdsShowScene"; }, 1));
    // The level's name is already noted while the advert scene is active.
    EXPECT_EQ(game.data().LoadGameSceneName, TestBattle::levelName);
}

TEST(WaveList, TestersRestoreAndDeleteTheShippedSaves) {
    TestBattle game({.waves = std::vector(2, sending(1)), .adjust = [](LevelPlan& plan) {
                         // The empty entry in the middle must not stop the restoring: wave 2 comes
                         // after it and is still expected.
                         plan.saves = {{"Save Game Level 01 hard Wave 001", "shipped"},
                                       {},
                                       {"Save Game Level 01 hard Wave 002", "shipped"}};
                         plan.logs = {{"Log Level 01 hard Wave 002", "its log"}};
                     }});
    game.callWave();
    game.click("Button_Options");
    EXPECT_FALSE(game.isShown("Button_RestoreSaves") || game.isShown("Button_GameLog"));

    game.data().UserData.GameLogReplay = true;
    // The tester's buttons follow the switch within a frame, so one has to pass before the click.
    game.frame();
    game.click("Button_RestoreSaves");
    // Wave 1 was saved by the call above and keeps that save, with lives and date. Wave 2 gets the
    // shipped save, which brings neither, so its row has a load button alone.
    EXPECT_THAT(rows(game), ElementsAre("LHD", "L"));
    EXPECT_NE(game.data().LoadStoreRecord(WaveKeys(TestBattle::levelName, 1).save, ""), "shipped");
    const std::string log = WaveKeys(TestBattle::levelName, 2).log;
    EXPECT_EQ(game.data().LoadStoreRecord(log, ""), "its log");

    game.click("Button_DeleteSaves");
    EXPECT_THAT(rows(game), ElementsAre("H", ""));
    EXPECT_FALSE(store().has(log));
}

}  // namespace
}  // namespace ember
