/*
 * Checks how shells are fired, steered, burst and put back into their pools. Towers built on a
 * TowerRange fire at dummy enemies, and the string given to the range overrides table values for
 * them. Many tests wait for a number of shots and then look at the shells still in flight, at the
 * damage done, or at theoreticalDamage, which holds the damage booked by missiles that have yet to
 * land. Positions and angles named Virtual belong to the battle, while those of the objects are
 * what is shown, and some tests pull the two apart on purpose.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/random.h"
#include "towers/kinds/rocket_launcher.h"
#include "towers/tower_range.h"
#include "towers/weapons/shell.h"

namespace ember {
namespace {

// A shell that has burst is no longer Working and drops out, so an empty list tells a waiting test
// that the shots have landed. The order is that of the world's objects.
std::vector<Shell*> shellsInFlight() {
    std::vector<Shell*> shells;
    for (const auto& object : world().objects())
        if (auto* shell = object->find<Shell>(); shell && shell->status == UnitStatus::Working) shells.push_back(shell);
    return shells;
}

TEST(Shells, TheirSoundsAndARicochetLeaveTheRulesGeneratorAlone) {
    TowerRange range;
    const Tower& gun = range.build("TOWER_MACHINE_GUN");
    const Tower& howitzer = range.build("TOWER_HOWITZER", {0, 4});
    range.dummy({8, 0});
    range.dummy({8, 4});
    // Read after the towers and enemies are in place, so that a change can come from the shooting
    // alone.
    const std::uint64_t before = rng().state();
    range.awaitShots(gun, 1);
    range.awaitShots(howitzer, 1);
    EXPECT_EQ(rng().state(), before);
}

TEST(Shells, ABlastFallsOffToItsRimAndSparesAircraft) {
    TowerRange range;
    range.build("TOWER_HOWITZER");
    const UnitEnemy& target = range.dummy({8, 0});
    const UnitEnemy& near = range.dummy({9, 0});
    const UnitEnemy& boat = range.dummy({8, 2}, {.road = PATH_TYPE::SEA});
    const UnitEnemy& onTheRim = range.dummy({12, 0});
    const UnitEnemy& aircraft = range.dummy({8, 0}, {.road = PATH_TYPE::AIR});
    range.wait(1);

    // The damage falls in a straight line over a radius of 4: 60 at the centre, 60 * 3/4 = 45 at
    // distance 1, 60 * 2/4 = 30 at distance 2 and 0 at distance 4. The enemy on the rim is still
    // marked as hit by a mortal weapon, while the aircraft gets nothing although it shares the
    // target's position.
    EXPECT_EQ(damageOf(target), 60);
    EXPECT_EQ(damageOf(near), 45);
    EXPECT_EQ(damageOf(boat), 30);
    EXPECT_EQ(damageOf(onTheRim), 0);
    EXPECT_EQ(onTheRim.WeaponEnemyType, WEAPON_TYPE::MORTAL);
    EXPECT_EQ(damageOf(aircraft), 0);
}

TEST(Shells, BurningIsEvenOverAnAreaAndFreezingFallsOff) {
    TowerRange range;
    UnitEnemy& enemy = range.dummy({2, 0});
    auto& weapon = createObject("Bomb").add<Weapon>();
    weapon.Init();

    // The enemy is halfway to the rim of 4, so it gets half of everything: damage 10 becomes 5,
    // the coefficient 0.6 becomes 0.3 and the time 8 becomes 4.
    weapon.AreaFreezeDamageEnemies({0, 0}, 4, 10, 0.6f, 8);
    EXPECT_EQ(damageOf(enemy), 5);
    EXPECT_EQ(enemy.FrozenTime, 4);
    EXPECT_EQ(enemy.FrozenVelosityCoeff, 0.3f);

    // The damage still falls off, adding 5 to the earlier 5, but the burning keeps its full power
    // of 3 and time of 2 at the same distance. Catching fire also ends the freeze.
    weapon.AreaFlameDamageEnemies({0, 0}, 4, 10, 3, 2);
    EXPECT_EQ(damageOf(enemy), 10);
    EXPECT_EQ(enemy.FrozenTime, 0);
    EXPECT_EQ(enemy.BurningPower, 3);
    EXPECT_EQ(enemy.BurningLifeTime, 2);
}

TEST(Shells, AVolleyHasShortGapsAndThenTheReload) {
    TowerRange range("FireReload=0.99 FireReloadVolley=0.09");
    Tower& tower = range.build("TOWER_TORNADO");
    range.dummy({9, 0});
    std::vector<std::uint64_t> steps;
    for (int shot = 1; shot <= 5; ++shot) {
        range.awaitShots(tower, shot);
        steps.push_back(gameTime().stepCount());
    }
    // The first element stays an absolute step count, so the comparison starts at the second. The
    // gaps show volleys of three shots: two short gaps, the long reload, then the first short gap
    // of the next volley. Both times end up as whole steps: with steps of 0.02, 0.09 takes 5 and
    // 0.99 takes 50.
    std::adjacent_difference(steps.begin(), steps.end(), steps.begin());
    EXPECT_EQ(std::vector(steps.begin() + 1, steps.end()), (std::vector<std::uint64_t>{5, 5, 50, 5}));
}

TEST(Shells, TornadoMissilesWeaveInMirroredPairs) {
    TowerRange range;
    const Tower& tower = range.build("TOWER_TORNADO");
    range.dummy({9, 0});
    range.awaitShots(tower, 2);
    Shell& first = *shellsInFlight().at(0);
    EXPECT_EQ(first.offsetMissleVector, -shellsInFlight().at(1)->offsetMissleVector);

    // With a quarter of the way ahead the swing is at its widest: 7 x 0.25 x 8 / (1.25 x 10).
    first.startPoint = {1, 0};
    first.beginTargetDistance = 8;
    first.VirtualPosition = {6, 0};
    // Projecting on the missile's own vector makes the check independent of the side on which this
    // missile set out. The minus sign means that the swing is against that vector here.
    EXPECT_NEAR(dot(first.GetOffsetVector(), first.offsetMissleVector), -1.12f, 0.001f);
}

TEST(Shells, TheRocketLaunchersVolleyGrowsWithItsStage) {
    TowerRange range;
    const std::array towers{&range.build("TOWER_ROCKET_LAUNCHER", {0, 0}, 0),
                            &range.build("TOWER_ROCKET_LAUNCHER", {0, 3}, 1),
                            &range.build("TOWER_ROCKET_LAUNCHER", {0, -3}, 2)};
    range.dummy({6, 0});
    range.wait(2);
    // The counts are 2, 4 and 6. They hold because the wait is long enough for a whole volley and
    // too short for a second one.
    for (int stage = 0; stage < 3; ++stage) EXPECT_EQ(towers[stage]->CountOfTowerFire, 2 + 2 * stage);
}

TEST(Shells, AMissileFollowsItsEnemyAndNoMoreAreFiredThanWillKillIt) {
    TowerRange range("FireReload=0.05");
    Tower& tower = range.build("TOWER_ROCKET_LAUNCHER");
    UnitEnemy& enemy = range.dummy({9, 0}, {.health = 80});
    const UnitEnemy& bystander = range.dummy({0, 20});
    range.awaitShots(tower, 3);
    // Three missiles book 30 each. Two would book 60, short of the enemy's health of 80, so a
    // third is due, and with 90 booked a fourth is not.
    EXPECT_EQ(enemy.theoreticalDamage, 90);
    // Only 1 away from the bystander, so a missile that hurt its surroundings or picked the wrong
    // enemy would be noticed.
    range.move(enemy, {0, 19});
    range.wait(2);
    EXPECT_EQ(tower.CountOfTowerFire, 3);
    EXPECT_FALSE(enemy.isAlive());
    EXPECT_EQ(damageOf(bystander), 0);
}

TEST(Shells, AMissileSetsOutAndHomesByTheBattleWhateverTheTurretAndItsEnemyShow) {
    TowerRange range("isRotateTower=1 WeaponVelosity=0.5");
    auto& launcher = range.build<RocketLauncher>("TOWER_ROCKET_LAUNCHER");
    const Object& firePoint = *launcher.FirePoints1.at(1);
    // Battle angle and shown angle are made equal first, so that the computed launch point can be
    // compared with the fire point on the screen.
    launcher.VirtualAngle = 30;
    launcher.gTower->setAngle(30);
    const Vec2 shown = firePoint.position();
    const Vec2 launched = launcher.launchPointOf(firePoint);
    EXPECT_NEAR(distance(launched, shown), 0, 1e-5f);
    // Shows that the fire point is off the tower's centre. At the centre, turning would not move
    // it and the loop below would prove nothing.
    EXPECT_GT(distance(shown, launcher.VirtualPosition), 0.1f);
    // The turret that is seen lags behind, by frames that vary from one run of a game to the next.
    for (const float lagging : {0.0f, 29.0f, 200.0f}) {
        launcher.gTower->setAngle(lagging);
        EXPECT_EQ(launcher.launchPointOf(firePoint), launched) << lagging;
    }

    UnitEnemy& enemy = range.dummy({9, 0});
    range.awaitShots(launcher, 1);
    ASSERT_FALSE(shellsInFlight().empty());
    const Shell& missile = *shellsInFlight().front();
    // Moves the object alone and leaves VirtualPosition behind, so that the next check can tell
    // which of the two the missile homes on.
    enemy.object().setPosition({9, 3});
    range.frame();
    EXPECT_EQ(missile.TargetPoint, enemy.VirtualPosition);
}

TEST(Shells, AMissileLeavesItsEnemysNextLifeAlone) {
    TowerRange range("WeaponVelosity=0.5");
    Tower& tower = range.build("TOWER_ROCKET_LAUNCHER");
    UnitEnemy& enemy = range.dummy({9, 0});
    // Refers to this life of the enemy, not just to its object, so it turns false when the enemy
    // is gone even though the object is used again below.
    const EnemyRef firstLife = enemy;
    range.awaitShots(tower, 2);
    enemy.HealthCurrent = 0;
    ASSERT_TRUE(range.waitUntil([&] { return !firstLife; }));

    // The new dummy must be the same object out of the pool, or the test would not cover a reused
    // enemy.
    ASSERT_EQ(&range.dummy({0, 15}), &enemy);
    // A mark for the new life: a missile that took back its booking here would change the 7.
    enemy.theoreticalDamage = 7;
    ASSERT_EQ(shellsInFlight().size(), 2u);
    const Shell& missile = *shellsInFlight().front();
    ASSERT_TRUE(range.waitUntil([] { return shellsInFlight().empty(); }));
    // With its enemy gone, the missile still flies on to the place where the enemy last stood.
    EXPECT_LT(distance(missile.VirtualPosition, Vec2(9, 0)), 0.1f);
    EXPECT_EQ(damageOf(enemy), 0);
    EXPECT_EQ(enemy.theoreticalDamage, 7);
}

TEST(Shells, AMissileThatReachesAnEnemyInTheStepInWhichItGetsPastTheBaseCountsNoDamage) {
    TowerRange range("WeaponVelosity=0.5");
    Tower& tower = range.build("TOWER_ROCKET_LAUNCHER");
    UnitEnemy& enemy = range.dummy({9, 0});
    range.awaitShots(tower, 1);
    ASSERT_FALSE(shellsInFlight().empty());
    const Shell& missile = *shellsInFlight().front();
    ASSERT_TRUE(range.waitUntil([&] { return distance(missile.VirtualPosition, enemy.VirtualPosition) < 0.05f; }));
    // Out of the battle, though its object lingers until the frame's hooks, which come after all the frame's steps.
    enemy.DestroyUnitEnemy(false);
    // One frame now holds ten steps, so the missile can arrive in a step that runs before the
    // hooks clear the enemy's object away.
    range.frameSeconds = 10 * GameTime::fixedStep;
    range.frame();
    ASSERT_TRUE(range.waitUntil([] { return shellsInFlight().empty(); }));
    EXPECT_EQ(tower.DamageLog(), 0);
}

TEST(Shells, AHomingTornadoKillsTheEnemyThatItHasBookedAndComesBackPlain) {
    TowerRange range;
    Tower& tower = range.build("TOWER_TORNADO", {0, 0}, 1);
    range.ignite(tower);
    // Each missile books the tower's 120, and bursts with 3 x 40.
    UnitEnemy& weak = range.dummy({-8, 0}, {.health = 100});
    UnitEnemy& strong = range.dummy({9, 0});
    range.awaitShots(tower, 3);
    const std::uint64_t drawn = rng().state();
    // One booking of 120 already covers the weak enemy's 100, so the other two missiles go to the
    // strong one, which ends with 2 * 120 = 240 damage.
    EXPECT_EQ(weak.theoreticalDamage, 120);
    EXPECT_EQ(strong.theoreticalDamage, 120);
    for (const Shell* missile : shellsInFlight()) EXPECT_EQ(missile->spriteWeapon->color, (Color{1, 0, 0, 1}));

    // Three missiles in the pool means that the whole volley has burst, and by then the bookings
    // must be back at 0.
    ASSERT_TRUE(range.waitUntil([&] { return range.level().WeaponTornadoPool.size() == 3; }));
    EXPECT_EQ(rng().state(), drawn) << "the rings of fire that they burst in are only for the eye";
    EXPECT_FALSE(weak.isAlive());
    EXPECT_EQ(damageOf(strong), 240);
    EXPECT_EQ(strong.theoreticalDamage, 0);
    // Empties the pool, and the null that ends it stops the loop. A missile must come out without
    // its fire, target and red colour, or the next plain shot would inherit them.
    while (const Shell* missile = range.level().WeaponTornadoPool.take({})) {
        EXPECT_FALSE(missile->isHellFire || missile->Target);
        EXPECT_EQ(missile->spriteWeapon->color, Color::white());
    }
}

TEST(Shells, PooledShellsKeepShortNamesAndGiveBackWhatTheyCounted) {
    TowerRange range("FireReload=0.5");
    Tower& tower = range.build("TOWER_ROCKET_LAUNCHER");
    UnitEnemy& enemy = range.dummy({5, 0});
    range.awaitShots(tower, 60);
    // Out of reach, so that the firing ends and the wait can let the last missiles, explosions and
    // sounds run out before the counters are read.
    range.move(enemy, {25, 0});
    range.wait(8);

    EngineLevel& level = range.level();
    EXPECT_LT(level.WeaponMisslePool.size(), 20u);
    // The whole name must match, so it has to end in one two-digit number. A number appended at
    // each reuse would make it longer and fail here.
    EXPECT_THAT(level.WeaponMisslePool.take({})->object().name, testing::MatchesRegex("WeaponMissile[4-6][0-9]"));
    EXPECT_EQ(level.LifeWeaponMissleCount, 0);
    EXPECT_EQ(level.ExplosionDataPool.size(), 0u);
    for (const auto& [kind, playing] : level.Dictionary_SoundExplosionCount) EXPECT_EQ(playing, 0);
}

TEST(Shells, ShellsThatLandTogetherShowOneExplosion) {
    TowerRange range;
    range.build("TOWER_HOWITZER", {0, 3});
    range.build("TOWER_HOWITZER", {0, 6});
    const UnitEnemy& enemy = range.dummy({0, -3});
    // 120 is both shells at their full 60, so the single explosion counted next stands for two
    // hits.
    ASSERT_TRUE(range.waitUntil([&] { return damageOf(enemy) == 120; }));
    EXPECT_EQ(range.level().ExplosionDataPool.size(), 1u);
}

TEST(Shells, ZeroesInTheTableOrOfDistanceGiveNoNaN) {
    for (const char* kind : {"TOWER_TORNADO", "TOWER_HOWITZER"}) {
        SCOPED_TRACE(kind);
        TowerRange range("CountShots=0 FireRadiusWeapon=0");
        Tower& tower = range.build(kind);
        const UnitEnemy& enemy = range.dummy({5, 0});
        range.awaitShots(tower, 1);
        Shell& shell = *shellsInFlight().at(0);
        // Shown and battle position are both put on the target, which leaves a distance of zero
        // for the calls that follow to divide by.
        shell.object().setPosition(shell.VirtualPosition = shell.TargetPoint);
        shell.Main();
        EXPECT_EQ(shell.GetOffsetVector(), Vec2(0));
        shell.onFrame();
        // A NaN or an infinity in either term carries over into the sum, so one check covers the
        // position and the scale.
        EXPECT_TRUE(std::isfinite(shell.ModelObjectShadow->position().x + shell.ModelObject->localScale().x));
        range.wait(1);
        EXPECT_EQ(tower.CountOfTowerFire, 1);
        EXPECT_EQ(damageOf(enemy), 60);
    }
}

}  // namespace

}  // namespace ember
