/*
 * Covers where a tower may stand and how one is bought. The ground is a grid of 1024 by 1024 bits
 * in which a set bit means free to build, and a footprint is tested against that grid, the map's
 * edges, the other towers and the bars on the screen. Buying is a drag: pressing a buy button or
 * holding a digit key picks up a tower, moving carries it, and letting go either builds and
 * charges for it or drops it. The tests therefore look at the state in mid-drag as well as after
 * the release, with a wait for a refused tower to vanish.
 */
#include <gtest/gtest.h>

#include "core/data_level.h"
#include "core/game_event_define.h"
#include "core/managers.h"
#include "core/texts.h"
#include "core/widgets/button_data.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/rect_transform.h"
#include "level/camera/drag_object.h"
#include "towers/tower_range.h"
#include "towers/weapons/weapon.h"

namespace ember {
namespace {

/// Clears the cells of a road that runs up the map.
void layRoad(EngineTower& towers, float fromX, float toX) {
    // The world positions become columns, from the first up to but not including the last. There
    // is no check of bounds, so both must lie on the grid.
    const int from = truncateToInt(EngineTower::toGrid({fromX, 0}).x);
    const int to = truncateToInt(EngineTower::toGrid({toX, 0}).x);
    for (int y = 0; y < 1024; ++y)
        for (int x = from; x < to; ++x) towers.BitsGridByteArray[y * 128 + x / 8] &= ~(1 << x % 8);
}

// A position is cut towards zero before the lookup: 7.9 reads column 7 and -0.5 reads column 0.
// Row 3 starts at byte 3 * 128 = 384. Column 1024 is not refused but runs on into the first cell
// of the next row, byte 128.
TEST(BuildGrid, CellsAreBitsFromTheLowestOnRowByRow) {
    TowerRange range;
    EngineTower& towers = range.towers();
    const struct {
        Vec2 cell;
        std::size_t byte;
        int bit;
    } cases[] = {{{0, 0}, 0, 0},       {{7.9f, 0}, 0, 7},  {{8, 0}, 1, 0}, {{0, 1}, 128, 0}, {{1023, 1023}, 131071, 7},
                 {{-0.5f, 3}, 384, 0}, {{1024, 0}, 128, 0}};
    for (const auto& [cell, byte, bit] : cases) {
        towers.BitsGridByteArray.assign(131072, 0);
        // Checked on an empty grid and again with a single bit set, so the answer must come from
        // exactly that bit.
        EXPECT_FALSE(towers.CheckGridArray(cell.x, cell.y));
        towers.BitsGridByteArray[byte] = 1 << bit;
        EXPECT_TRUE(towers.CheckGridArray(cell.x, cell.y)) << cell.x << ", " << cell.y;
    }
    towers.BitsGridByteArray.assign(131072, 0xff);
    // With every bit set, a false here can only come from the bounds. The last value would not fit
    // into an int, so it must be caught before it becomes an index.
    for (const Vec2 outside : {Vec2(-1.5f, 0), Vec2(0, 1024), Vec2(0, 1e30f)})
        EXPECT_FALSE(towers.CheckGridArray(outside.x, outside.y));
}

TEST(BuildGrid, AFootprintMustBeClearOfRoadsEdgesAndOtherTowers) {
    TowerRange range;
    range.build("TOWER_LAZER", {-10, 0});
    EngineTower& towers = range.towers();
    // A weapon that is listed with the towers but is none must not take up ground, which the case
    // at (10, 0) checks.
    towers.TowerCreateHandler(createObject("FireBall", {10, 0}).add<Weapon>(), false);
    layRoad(towers, 0, 2);
    const float bottom = -Managers::dataLevel->MapSize.y / 2;

    // The footprint has a radius of 1 and the road covers x from 0 to 2, so 2.9 overlaps it and
    // 3.1 is clear. Two towers may touch, as at -8, a distance of 1 + 1 from the one at -10, but
    // not overlap, as at -8.01. Touching the map's edge is already too close, so -31 fails and
    // -30.9 fits.
    const std::pair<Vec2, bool> cases[] = {
        {{1, 0}, false}, {{2.9f, 0}, false}, {{3.1f, 0}, true},   {{-8, 0}, true},          {{-8.01f, 0}, false},
        {{10, 0}, true}, {{-31, 0}, false},  {{-30.9f, 0}, true}, {{9, bottom + 1}, false}, {{9, bottom + 1.1f}, true}};
    for (const auto& [position, fits] : cases)
        EXPECT_EQ(towers.canStand(position, 1), fits) << position.x << ", " << position.y;
    // With no grid loaded nothing can be built, even on a spot that was free a moment ago.
    towers.BitsGridByteArray.clear();
    EXPECT_FALSE(towers.canStand({10, 0}, 1));
}

TEST(Buying, ADraggedTowerIsRefusedOnTheRoadAndPaidForWhenPlaced) {
    TowerRange range;
    EngineTower& towers = range.towers();
    layRoad(towers, 0, 2);
    // Exactly the price of one laser tower, so any charge shows at once.
    range.level().SetMoney(40);

    range.press(range.centreOf("TOWER_LAZER"));
    range.moveTo(range.onScreen({1, 0}));
    EXPECT_TRUE(Managers::dataLevel->SpriteGrid->isActive());
    EXPECT_EQ(towers.selectedTower->radarLine->startColor, Tower::radarError);
    range.release();
    // The refused tower takes a moment to go, and no money goes with it.
    range.wait(0.5f);
    EXPECT_EQ(range.level().GetMoney(), 40);
    EXPECT_FALSE(towers.selectedTower);
    EXPECT_TRUE(towers.CanvasMap->children().empty());

    range.drag(range.centreOf("TOWER_LAZER"), range.onScreen({6, 3}));
    ASSERT_EQ(towers.towers().size(), 1u);
    EXPECT_LT(distance(towers.selectedTower->object().position(), Vec2(6, 3)), 0.01f);
    EXPECT_EQ(towers.selectedTower->UniqueName, "TOWER_LAZER1");
    EXPECT_EQ(range.level().GetMoney(), 0);
    // Nothing is left after the purchase, so the other kinds are out of reach as well.
    EXPECT_FALSE(towers.canBuy("TOWER_MACHINE_GUN"));
    EXPECT_FALSE(Managers::dataLevel->SpriteGrid->isActive());
}

TEST(Buying, NoTowerStandsWhereABarWillCoverItEvenWhileTheBarsAreHidden) {
    TowerRange range;
    EngineTower& towers = range.towers();
    const float pixelsPerUnit = range.level().CameraMain->view().pixelsPerUnit;
    // Taken while the bar is on show; the end of the test needs the place after the bar has been
    // hidden.
    const Rect bar = rectOf(*range.level().Panel_Down_Towers).worldBounds();
    // Whether a laser tower dragged so many footprints above the tower bar is refused.
    const auto refusedAbove = [&](float footprints) {
        range.press(range.centreOf("TOWER_LAZER"));
        // The width of the dragged tower in pixels. It can be read only after the press, when the
        // selected tower is the one being dragged.
        const float footprint = 2 * towers.selectedTower->baseRadius() * pixelsPerUnit;
        range.moveTo({bar.centre().x, bar.max.y + footprints * footprint});
        // Read before the release, which drops a refused tower and clears the selection.
        const bool refused = towers.selectedTower->radarLine->startColor == Tower::radarError;
        range.release();
        range.wait(0.5f);
        return refused;
    };
    // A quarter of it would stand under the bar.
    EXPECT_TRUE(refusedAbove(0.25f));
    EXPECT_TRUE(towers.towers().empty());
    // Lifted by one and a half widths the tower is clear of the bar and is built, the one tower
    // that the counts below refer to.
    EXPECT_FALSE(refusedAbove(1.5f));
    EXPECT_EQ(towers.towers().size(), 1u);

    range.level().PanelWeaponShowHide();
    range.wait(1);
    // The bar is out of sight now, but its place still refuses a tower, here one that is dragged
    // by key.
    range.moveTo(bar.centre());
    range.tapKey(Key::Digit3);
    EXPECT_EQ(towers.towers().size(), 1u);
}

TEST(Buying, LettingGoOverTheBarBuildsNothing) {
    TowerRange range;
    range.click("TOWER_LAZER");
    EXPECT_TRUE(range.towers().towers().empty());
    // The tower can still be bought, so the click has cost nothing.
    EXPECT_TRUE(range.towers().canBuy("TOWER_LAZER"));
}

TEST(Buying, AClickOnABuyButtonTellsHowToBuildAndADragDoesNot) {
    TowerRange range;
    const EngineLevel& level = range.level();
    range.click("TOWER_LAZER");
    // Before the first wave the wave's own line says so already: it is marked, and no other line repeats it.
    EXPECT_EQ(range.textOf("Label_Info_Wave"), localized("PRESS_BUTTON_NEXT_WAVE"));
    EXPECT_EQ(range.textOf("Label_Info_Hint"), "");
    // The marked line counts as a hint too, though the hint label stays empty.
    EXPECT_EQ(level.buildHintsShown, 1);

    range.callWave();
    range.click("TOWER_LAZER");
    EXPECT_EQ(range.textOf("Label_Info_Hint"), localized("PRESS_BUTTON_NEXT_WAVE"));
    range.wait(EngineLevel::BuildHintSeconds + 0.1f);
    EXPECT_EQ(range.textOf("Label_Info_Hint"), "");

    range.drag(range.centreOf("TOWER_LAZER"), range.onScreen({6, 3}));
    // Aimed at the tower just built, so this drag is refused. Neither a drag that builds nor one
    // that fails adds to the hints.
    range.drag(range.centreOf("TOWER_MACHINE_GUN"), range.onScreen({6, 3}));
    EXPECT_EQ(range.towers().towers().size(), 1u);
    EXPECT_EQ(level.buildHintsShown, 2);
}

TEST(Buying, MoneySpentDuringADragRefusesTheTower) {
    TowerRange range;
    range.level().SetMoney(40);
    range.moveTo(range.onScreen({0, 0}));
    range.holdKey(Key::Digit3);
    // The tower was affordable when it was picked up. The price is checked again on release, where
    // 39 is too little, and nothing is taken.
    range.level().AddMoney(-1);
    range.releaseKey(Key::Digit3);
    EXPECT_TRUE(range.towers().towers().empty());
    EXPECT_EQ(range.level().GetMoney(), 39);
}

TEST(Buying, ADragThatOutlastsTheBattleBuildsNothing) {
    // Once the battle has ended its ticks stand, so a tower built then would come at no tick that a replay can find.
    for (const bool isWon : {false, true}) {
        SCOPED_TRACE(isWon ? "won" : "lost");
        TowerRange range;
        EngineLevel& level = range.level();
        level.SetMoney(40);
        range.press(range.centreOf("TOWER_LAZER"));
        range.moveTo(range.onScreen({6, 3}));
        if (isWon) {
            // As the wave routine ends a won level.
            level.isLevelEnd = true;
            // The flag is already up when this runs, and the release below must find the battle
            // over.
            level.LevelEnd();
        } else
            level.SubHealth(level.GetHealth());
        ASSERT_TRUE(level.isLevelEnd || level.isGameOver);
        range.release();
        range.wait(0.5f);
        EXPECT_TRUE(range.towers().towers().empty());
        EXPECT_EQ(level.GetMoney(), 40);
    }
}

TEST(Buying, ADigitKeyDragsAlsoWhilePausedAndAmongFireBalls) {
    TowerRange range;
    EngineTower& towers = range.towers();
    // A weapon that is no tower but hears the same message about the rings. Its handler does
    // nothing; it has to be in the list and listening while towers are dragged.
    struct FireBall : Weapon {
        void onRings(bool) {}
    };
    auto& fireBall = createObject("FireBall").add<FireBall>();
    messenger().addListener(GameEventDefine::TOWER_BASE_RADIUS, fireBall, &FireBall::onRings);
    towers.TowerCreateHandler(fireBall, false);
    // Nothing is held, so this drag ends before it has a tower.
    towers.ButtonClick_TOWER_BUY("TOWER_NITROGEN");
    // The empty drag must leave the kind as ready to buy as before.
    EXPECT_TRUE(towers.canBuy("TOWER_NITROGEN"));

    // The level stays paused for both purchases.
    range.level().ButtonClick_PAUSE();
    for (const float x : {-5.0f, 5.0f}) {
        range.moveTo(range.onScreen({x, 0}));
        range.tapKey(Key::Keypad2);
    }
    ASSERT_EQ(towers.towers().size(), 2u);
    EXPECT_EQ(towers.towers()[0]->UnitName, "TOWER_NITROGEN");
    // Only the tower bought last stays selected and shows its range.
    EXPECT_FALSE(towers.towers()[0]->radarLine->isLive());
    EXPECT_TRUE(towers.towers()[1]->radarLine->isLive());
}

TEST(Buying, AKindThatTheLevelDoesNotOfferStaysLocked) {
    TowerRange range("", {"TOWER_LAZER"});
    // Plenty of money, so that the lock is the only thing that can stop the purchase by key or by
    // drag.
    range.level().AddMoney(1000);
    EXPECT_TRUE(range.object("TOWER_TORNADO").get<ButtonData>().isLock);
    range.moveTo(range.onScreen({0, 0}));
    range.tapKey(Key::Digit8);
    range.drag(range.centreOf("TOWER_TORNADO"), range.onScreen({0, 0}));
    EXPECT_TRUE(range.towers().towers().empty());
}

TEST(TowerTapArea, ADragThatStartsOnATowerScrollsTheMap) {
    TowerRange range;
    range.build("TOWER_LAZER");
    Camera& camera = *range.level().CameraMain;
    // Zoomed in, so the camera has room to move. This comes before the start is worked out, as a
    // place on the screen depends on the view.
    camera.orthographicSize = 10;
    const Vec2 start = range.onScreen({0, 0});
    range.drag(start, start + Vec2(100, 0));
    // The map follows the pointer to the right, so the camera goes left.
    EXPECT_LT(camera.object().position().x, -2);
    EXPECT_FALSE(DragObject::isDrag);
    // A drag is not a tap: the tower under its start stays unselected, and the plain click that
    // follows selects it.
    EXPECT_FALSE(range.towers().selectedTower);

    range.clickAt(range.onScreen({0, 0}));
    EXPECT_TRUE(range.towers().selectedTower);
}

}  // namespace

}  // namespace ember
