/*
 * Checks which enemy a tower picks, when it turns, fires and lets go. Some tests call the search
 * directly on enemies placed by hand; others run frames and then read the target, the watched
 * enemy and the number of shots. TargetUnitEnemy is the enemy under attack, while
 * TargetUnitEnemySpy is one that an idle turret follows beyond its firing range. The range runs
 * the battle's steps within its frames, and choices that affect the battle have to be made in the
 * steps.
 */
#include <gtest/gtest.h>

#include "towers/kinds/nitrogen.h"
#include "towers/tower_range.h"

namespace ember {
namespace {

using enum SEARCH_TARGET_TYPE;
constexpr auto ground = SEARCH_TARGET_PRIMARY::UNIT_ENEMY_GROUND;
constexpr auto air = SEARCH_TARGET_PRIMARY::UNIT_ENEMY_AIR;
constexpr auto sea = SEARCH_TARGET_PRIMARY::UNIT_ENEMY_SEA;
constexpr auto none = SEARCH_TARGET_PRIMARY::UNKNOWN;

TEST(Targeting, EachModeChoosesItsEnemyAndBreaksTiesItsOwnWay) {
    TowerRange range("isRotateTower=1");
    Tower& tower = range.build("TOWER_LAZER");
    // Angle 0 points along +y, so the pair at {1, 8} is almost straight ahead, which is what makes
    // it the OPTIMAL choice over nearer enemies.
    tower.VirtualAngle = 0;
    // Each is there twice.
    const struct {
        SEARCH_TARGET_TYPE mode;
        Vec2 position;
        float health;
        float progress;
        bool takesTheLater;
    } cases[] = {
        {OPTIMAL, {1, 8}, 500, 0.2f, false},      {NEAREST_TOWER, {0, -3}, 500, 0.2f, false},
        {NEAREST_PATH, {6, 0}, 500, 0.7f, false}, {STRONG, {-6, 0}, 900, 0.2f, true},
        {WEAK, {5, 5}, 100, 0.2f, true},
    };
    std::vector<UnitEnemy*> expected;
    for (const auto& one : cases) {
        const std::array twins{&range.dummy(one.position, {.health = one.health}),
                               &range.dummy(one.position, {.health = one.health})};
        for (UnitEnemy* twin : twins) twin->PositionPath = one.progress;
        // The flag is the index: false takes the first twin and true the second. As the twins are
        // equal in everything, the tie-break alone decides.
        expected.push_back(twins[one.takesTheLater]);
    }
    // Three decoys that would win if they were not ruled out. With a health of 5000 they beat the
    // 900 of STRONG, the first two are nearer than {0, -3}, and the last is furthest along the
    // path. One is already bound to die, one is disabled, and one is 0.1 outside the range of 10.
    range.dummy({0, 1}, {.health = 5000}).theoreticalDamage = 5000;
    range.dummy({0, 1}, {.health = 5000}).status = UnitStatus::Disable;
    range.dummy({0, 10.1f}, {.health = 5000}).PositionPath = 0.9f;

    for (std::size_t i = 0; i < expected.size(); ++i) {
        tower.typeSearchTarget = cases[i].mode;
        EXPECT_EQ(tower.searchUnitBase(ground), expected[i]) << enumName(cases[i].mode);
    }
}

TEST(Targeting, TheRangeIncludesItsRimAndTheDeadZoneItsOwn) {
    TowerRange range("FireRadiusInside=3");
    Tower& tower = range.build("TOWER_HOWITZER");
    UnitEnemy& enemy = range.dummy({0, 0});
    // Exactly 3 still belongs to the dead zone and exactly 10 still to the range, so the limits
    // are open on the inside and closed on the outside.
    for (const auto& [x, isTaken] : {std::pair{3.0f, false}, {3.01f, true}, {10.0f, true}, {10.01f, false}}) {
        range.move(enemy, {x, 0});
        EXPECT_EQ(tower.searchUnitBase(ground) != nullptr, isTaken) << x;
    }
    range.move(enemy, {5, 0});
    EXPECT_EQ(tower.searchTowerTargetNearestPath(ground), nullptr) << "It has not moved yet";
}

TEST(Targeting, AnAircraftTakesOverFromAGroundTargetWhenAirComesFirst) {
    TowerRange range("FireReload=0.01");
    Tower& tower = range.build("TOWER_MACHINE_GUN");
    tower.SearchTargetTypeList = {air, air, none, ground};
    UnitEnemy& tank = range.dummy({3, 0});
    UnitEnemy& jet = range.dummy({20, 0}, {.road = PATH_TYPE::AIR});
    const UnitEnemy& boat = range.dummy({1, 0}, {.road = PATH_TYPE::SEA});
    range.awaitShots(tower, 2);
    // The working list drops the repeated kind, closes the gap left by the empty slot and is
    // filled up to its old length.
    EXPECT_EQ(tower._SearchTargetTypeListWork, (std::vector{air, ground, none, none}));
    // Two shots of 60 on the tank, although the boat is nearer: sea is not in the list.
    EXPECT_EQ(damageOf(tank), 120);

    range.move(jet, {9, 0});
    range.frame();
    // The first frame after the jet comes into range goes to changing the target, and the shot
    // follows in the second.
    EXPECT_EQ(tower.CountOfTowerFire, 2);
    range.frame();
    EXPECT_EQ(damageOf(jet), 60);
    EXPECT_EQ(damageOf(boat), 0);
}

TEST(Targeting, ASlotCyclesThroughTheKindsThatTheTowerCanHit) {
    TowerRange range;
    Tower& tower = range.build("TOWER_HOWITZER");
    tower.NextTargetTypePriority(0);
    EXPECT_EQ(tower.SearchTargetTypeList, (std::vector{sea, sea}));
    // Slot 1 moves on from sea to ground and not to air, which a howitzer cannot hit. The indexes
    // 2 and -1 lie outside the two slots and must change nothing.
    tower.NextTargetTypePriority(1);
    tower.NextTargetTypePriority(2);
    tower.NextTargetTypePriority(-1);
    EXPECT_EQ(tower.SearchTargetTypeList, (std::vector{sea, ground}));
}

TEST(Targeting, ATurretGathersSpeedAndFiresOnlyOnceItPointsAtItsTarget) {
    TowerRange range("isRotateTower=1");
    Tower& tower = range.build("TOWER_LAZER");
    tower.VirtualAngle = 348;
    range.dummy({0, 5});
    // Steps of 0.5, 1, 1.5, 2, 2.5 and 2.5 degrees leave 2.
    range.frames(6);
    // 348 is 12 degrees short of a full turn, and the six steps add up to 10. The seventh closes
    // the last 2 and fires at once.
    EXPECT_FLOAT_EQ(tower.VirtualAngle, 358);
    EXPECT_EQ(tower.CountOfTowerFire, 0);
    range.frame();
    EXPECT_EQ(tower.CountOfTowerFire, 1);
}

TEST(Targeting, AnIdleTurretWatchesAnEnemyThatIsStillOutOfRange) {
    TowerRange range("isRotateTower=1");
    Tower& tower = range.build("TOWER_LAZER");
    UnitEnemy& enemy = range.dummy({-15.1f, 0});
    range.frames(2);
    EXPECT_FALSE(tower.TargetUnitEnemySpy);

    // Watching reaches to 15, its rim included, while firing stops at 10. The turret turns to 90,
    // which is towards -x, without a shot.
    range.move(enemy, {-15, 0});
    range.wait(3);
    EXPECT_NEAR(tower.gTower->angle(), 90, 1);
    EXPECT_EQ(tower.CountOfTowerFire, 0);
    range.move(enemy, {-10, 0});
    range.frame();
    // One frame is enough because the turret was already aimed while it watched.
    EXPECT_EQ(tower.CountOfTowerFire, 1);
}

TEST(Targeting, AnIdleTurretWatchesAnEnemyUntilItDiesOrGetsThrough) {
    // Dying or past the base, an enemy is still on the map for a while, but gone from the battle, and from a save of
    // it; one that the shots in flight are bound to kill, or that a black hole holds, is in both.
    const struct {
        const char* what;
        // Lambdas without captures convert to plain function pointers, so the events can sit in
        // the table.
        void (*happen)(UnitEnemy&);
        bool isLetGo;
    } cases[] = {
        {"dies", [](UnitEnemy& enemy) { enemy.AddDamage(nullptr, enemy.HealthCurrent, 0); }, true},
        {"gets through", [](UnitEnemy& enemy) { enemy.PositionPath = 1; }, true},
        {"is bound to die", [](UnitEnemy& enemy) { enemy.theoreticalDamage = enemy.HealthCurrent; }, false},
        {"is held", [](UnitEnemy& enemy) { enemy.status = UnitStatus::Disable; }, false},
    };
    for (const auto& [what, happen, isLetGo] : cases) {
        SCOPED_TRACE(what);
        TowerRange range("isRotateTower=1");
        Tower& tower = range.build("TOWER_LAZER");
        UnitEnemy& watched = range.dummy({-15, 0});
        range.wait(3);
        ASSERT_EQ(tower.TargetUnitEnemySpy.get(), &watched);

        happen(watched);
        // Put on the opposite side, and only after the event, so that the final angle tells the
        // two apart: 270 for this one, 90 for the watched one.
        const UnitEnemy& next = range.dummy({15, 0});
        range.wait(0.2f);
        // Shows that the turret let go because of the enemy's state and not because its object had
        // vanished.
        EXPECT_TRUE(watched.object().isActive()) << "still on the map";
        EXPECT_EQ(tower.TargetUnitEnemySpy.get(), isLetGo ? &next : &watched);
        range.wait(5);
        EXPECT_NEAR(tower.gTower->angle(), isLetGo ? 270 : 90, 1);
    }
}

TEST(Targeting, ASprayTowerLetsGoOfASpentTargetInItsStepAndNotInAFrame) {
    TowerRange range;
    auto& tower = range.build<Nitrogen>("TOWER_NITROGEN");
    UnitEnemy& enemy = range.dummy({0, 5});
    range.frames(2);
    ASSERT_EQ(tower.TargetUnitEnemy.get(), &enemy);

    // The spray is to stop, and its check comes round in frames that vary from one run of a game to the next.
    enemy.status = UnitStatus::Disable;
    tower.EndAttack();
    // Calls the frame update alone, with no step in between, so that even 300 of them must leave
    // the target as it is. The full frame below includes a step, and that releases it.
    for (int frame = 0; frame < 300; ++frame) tower.UpdateFrame();
    EXPECT_EQ(tower.TargetUnitEnemy.get(), &enemy);
    range.frame();
    EXPECT_FALSE(tower.TargetUnitEnemy);
}

TEST(Targeting, TowersAreBuiltButHoldTheirFireBeforeTheFirstWave) {
    TowerRange range;
    range.level().isFirstWave = true;
    range.dummy({3, 0});
    const Tower& tower = range.build("TOWER_LAZER", {0, 0}, 1);
    range.wait(3);
    EXPECT_EQ(tower.CountOfTowerFire, 0);
    // Still 2 after a wait of 3, so this countdown is held back along with the fire.
    EXPECT_EQ(tower.ReloadHellFireTimeLeft, 2);
}

}  // namespace

}  // namespace ember
