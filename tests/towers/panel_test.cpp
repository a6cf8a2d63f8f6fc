/*
 * Works the panel of the selected tower as a player would, with taps on the map, buttons and keys,
 * and reads the labels, the money and the tower's state afterwards. A test first selects its tower
 * and lets the panel open, because the buttons and the shortcut keys act on the selected tower.
 * The last two tests look at what a tower shows and sounds like on its own: its damage total and
 * the fire sound during a pause.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "towers/tower_range.h"
#include "towers/visuals/canvas_tower.h"

namespace ember {
namespace {

using testing::HasSubstr;

void select(TowerRange& range, const Tower& tower) {
    range.clickAt(range.onScreen(tower.VirtualPosition));
    // Lets the panel open, and also keeps two selections in a row from being taken for a double
    // tap.
    range.wait(0.4f);
}

TEST(TowerPanel, ItShowsTheTappedTowerUntilTheMapIsPressed) {
    TowerRange range("UpgradeTimeDefaultSec=0.7");
    const Tower& other = range.build("TOWER_HOWITZER", {-8, 0});
    const Tower& tower = range.build("TOWER_LAZER", {0, 0}, 1);
    select(range, other);
    EXPECT_FALSE(range.isShown("Button_Priority3"));
    select(range, tower);

    EXPECT_EQ(range.textOf("Label_TowerName"), "Laser");
    EXPECT_EQ(range.textOf("Label_TowerInfo"), "Damage 120.00\nRange 11.00\nReload 100.00\nUpgrade takes 2 s");
    EXPECT_EQ(range.textOf("Button_Upgrade"), "Upgrade $80");
    EXPECT_EQ(range.textOf("Button_Sale"), "Sell $56");
    EXPECT_EQ(range.textOf("Progress_Upgrade"), "20%");
    EXPECT_TRUE(tower.radarLine->isLive());
    EXPECT_FALSE(other.radarLine->isLive());
    range.wait(2);
    // With the waits of both selections the tower is now older than the 2 s recharge.
    EXPECT_EQ(range.textOf("Button_HellFire"), "Hell-fire 100 %");

    // A spot on the map with no tower on it.
    range.clickAt(range.onScreen({0, 8}));
    EXPECT_FALSE(range.towers().rightPanelIsEnable());
    EXPECT_FALSE(tower.radarLine->isLive());
}

TEST(TowerPanel, TheModeButtonAndQGoRoundTheFiveModesAndAreLogged) {
    TowerRange range;
    const Tower& tower = range.build("TOWER_LAZER");
    select(range, tower);
    // Switched on after the selection, so the log holds just the presses below.
    userData().GameLog = true;
    const Vec2 button = range.centreOf("Button_Optimal");
    for (int press = 1; press <= 10; ++press) {
        if (press <= 5)
            range.clickAt(button);
        else
            range.tapKey(Key::Q);
        // Ten presses go round twice, five by the button and five by the key; the fifth and the
        // tenth land on mode 0 again.
        EXPECT_EQ(static_cast<int>(tower.typeSearchTarget), press % 5);
    }
    range.click("Button_Priority1");
    EXPECT_EQ(tower.SearchTargetTypeList[0], SEARCH_TARGET_PRIMARY::UNIT_ENEMY_AIR);

    const auto& log = range.level().GameLogList;
    // Ten changes of mode and one of priority, which is therefore entry 10.
    ASSERT_EQ(log.size(), 11u);
    EXPECT_THAT(log[1], HasSubstr("set nearestpath"));
    EXPECT_THAT(log[10], HasSubstr("set priority"));
}

TEST(TowerPanel, UpgradingNeedsTheMoneyAndNoHellFireAndBringsThePanelBack) {
    TowerRange range;
    Tower& tower = range.build("TOWER_LAZER", {0, 0}, 1);
    // One short of the price of 80, so the first click must do nothing.
    range.level().SetMoney(79);
    select(range, tower);
    range.click("Button_Upgrade");
    range.level().AddMoney(1);
    range.wait(2);
    range.tapKey(Key::F);
    select(range, tower);
    ASSERT_EQ(tower.StatusHellFire, HELLFIRE_STATUS::FIRE);
    // The money is there now, but the tower is in hell-fire, so the key is refused and the 80
    // stay.
    range.tapKey(Key::E);
    EXPECT_EQ(range.level().GetMoney(), 80);

    range.wait(1);
    range.tapKey(Key::E);
    EXPECT_EQ(range.level().GetMoney(), 0);
    EXPECT_FALSE(range.towers().rightPanelIsEnable());
    // Pressed while the upgrade is under way, this must not keep the tower from reaching stage 2.
    range.tapKey(Key::Backspace);
    range.wait(1);
    EXPECT_EQ(tower.UpgradeStage, 2);
    EXPECT_TRUE(range.towers().rightPanelIsEnable());
}

TEST(TowerPanel, ASaleRefundsOnceAndFreesTheGroundAtOnce) {
    TowerRange range;
    // A Ref turns empty when its tower is destroyed, which the end of the test relies on; a plain
    // reference would dangle there.
    const Ref tower = range.build("TOWER_TORNADO");
    range.dummy({9, 0});
    range.level().SetMoney(0);
    select(range, *tower);
    range.click("Button_Sale");
    // A second sale while the tower is still disappearing: the money must stay at 28, not go to
    // 56.
    tower->sellTower();
    EXPECT_EQ(range.level().GetMoney(), 28);
    // The ground is free before the object itself is gone.
    EXPECT_TRUE(range.towers().canStand({0, 0}, 1));
    EXPECT_FALSE(range.towers().selectedTower);
    range.wait(3);
    EXPECT_FALSE(tower);
    EXPECT_TRUE(range.towers().CanvasMap->children().empty());
}

TEST(TowerDisplay, TheDamageTotalShowsWholePointsInGroups) {
    TowerRange range;
    userData().DamageLog = true;
    Tower& tower = range.build("TOWER_LAZER");
    tower.setDamageLog(12040.9f);
    // The fraction is cut off, not rounded, which would give 12 041.
    EXPECT_THAT(tower.CanvasTowerData->labelDamageLog->text, testing::EndsWith(" 12 040"));
}

TEST(TowerSound, ItRestsForAsLongAsAPauseOrTheOptionsLast) {
    // The clip points at this record, so it is declared before the range and outlives the sound
    // source.
    const AudioClip::Data hum{.name = "hum", .seconds = 1};
    TowerRange range;
    Tower& tower = range.build("TOWER_LAZER");
    tower.sndFire->clip = AudioClip(&hum);
    range.dummy({5, 0});
    range.awaitShots(tower, 1);
    ASSERT_TRUE(tower.sndFire->isPlaying());

    range.level().ButtonClick_PAUSE();
    range.level().ButtonClick_OPTIONS();
    // Closing the options must not wake the sound, as the pause still holds; only the second press
    // on pause does.
    range.level().ButtonClick_OPTIONS();
    EXPECT_FALSE(tower.sndFire->isPlaying());
    range.level().ButtonClick_PAUSE();
    EXPECT_TRUE(tower.sndFire->isPlaying());
}

}  // namespace

}  // namespace ember
