/*
 * Follows hell-fire round its cycle: RELOADING, then AVAILABLE, then FIRE, and back to RELOADING.
 * The first tests time that cycle and compare the boosted shots with plain ones; the later ones
 * try the ways to set it off, by the automatic switch, by double taps and by a shake. Unless a
 * test's settings say otherwise, the recharge takes 2 s and the firing 1 s, and the waits are
 * chosen to fall just before or just after those moments.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "towers/tower_range.h"

namespace ember {
namespace {

using enum HELLFIRE_STATUS;

TEST(HellFire, ItRechargesFromStageOneAndAgainAfterEachFiring) {
    TowerRange range;
    const Tower& plain = range.build("TOWER_LAZER", {5, 0});
    Tower& tower = range.build("TOWER_LAZER", {0, 0}, 1);
    range.wait(1.9f);
    EXPECT_EQ(tower.StatusHellFire, RELOADING);
    // 1.9 s of a 2 s recharge is 0.95.
    EXPECT_NEAR(tower.ReloadHellFireProgressBarValue, 0.95f, 0.01f);
    range.wait(0.2f);
    EXPECT_EQ(tower.StatusHellFire, AVAILABLE);
    // Just as old, but at stage 0, where nothing recharges.
    EXPECT_EQ(plain.StatusHellFire, RELOADING);
    EXPECT_TRUE(tower.radarEffectRune->isPlaying());

    tower.TowerHellFire();
    range.wait(0.96f);
    EXPECT_EQ(tower.StatusHellFire, FIRE);
    EXPECT_EQ(tower.radarEffectRune->startColor, (Color{1, 0, 0, 0.8f}));
    range.wait(0.14f);
    EXPECT_EQ(tower.StatusHellFire, RELOADING);
    // About 0.1 s has gone by since the firing ended, so the new recharge must stand near its full
    // 2 s.
    EXPECT_GT(tower.ReloadHellFireTimeLeft, 1.8f);
    EXPECT_FALSE(tower.radarEffectRune->isPlaying());
}

TEST(HellFire, ItOpensWithABoostedShotAndLeavesTheTowerAsItWas) {
    // At stage 1 the power is 120, and the flame burns at 2 a step: for 25 steps, or for 98.
    const struct {
        const char* kind;
        // Four times the power of 120, or three times for the tornado.
        float boosted;
        float plain;
    } cases[] = {{"TOWER_MACHINE_GUN", 480, 120},
                 {"TOWER_LAZER", 480, 120},
                 {"TOWER_LIGHTNING", 480, 120},
                 {"TOWER_TORNADO", 360, 120},
                 {"TOWER_FLAMETHROWER", 480 + 2 * 99, 120 + 2 * 25}};
    for (const auto& [kind, boosted, plain] : cases) {
        SCOPED_TRACE(kind);
        TowerRange range;
        Tower& tower = range.build(kind, {0, 0}, 1);
        // A long reload holds back the plain shots, so what the enemy loses first is the boosted
        // shot's doing. Setting it to 0 further down lets one plain shot go.
        tower.reloadCount = 100;
        const UnitEnemy& enemy = range.dummy({8, 0});
        range.ignite(tower);
        range.wait(3);
        // The margin is one step of burning at 2, since the fire may last a step more or less.
        EXPECT_NEAR(damageOf(enemy), boosted, 2.01f);

        const float before = damageOf(enemy);
        tower.reloadCount = 0;
        range.wait(2);
        EXPECT_NEAR(damageOf(enemy) - before, plain, 0.01f);
    }
}

TEST(HellFire, NitrogenFreezesFourTimesAsLong) {
    TowerRange range;
    Tower& tower = range.build("TOWER_NITROGEN", {0, 0}, 1);
    const UnitEnemy& enemy = range.dummy({8, 0});
    range.ignite(tower);
    EXPECT_NEAR(enemy.FrozenTime, 16, 0.03f);
    range.wait(1.2f);
    tower.reloadCount = 0;
    range.frame();
    // The plain shot sets the target's time instead of adding to it: from nearly 15 s left it
    // drops to 4.
    EXPECT_NEAR(enemy.FrozenTime, 4, 0.03f);
}

TEST(HellFire, ShellTowersFireFiveTimesAsOften) {
    // In its second, at 0.2 s a reload and a step between the four missiles of a volley.
    for (const auto& [kind, shots] : {std::pair{"TOWER_HOWITZER", 5}, {"TOWER_ROCKET_LAUNCHER", 16}}) {
        TowerRange range("FireReload=0.99 FireReloadVolley=0.09");
        Tower& tower = range.build(kind, {0, 0}, 1);
        // Lit before there is anything to shoot at, so the shots counted all fall into the 0.96 s
        // after the dummy appears.
        range.ignite(tower);
        range.dummy({8, 0});
        range.wait(0.96f);
        // The howitzer fits 5 shots at about 0.2 s each; the launcher fits four volleys of 4
        // missiles.
        EXPECT_EQ(tower.CountOfTowerFire, shots) << kind;
        range.wait(0.2f);
        // Compared exactly: a setting that came back with a rounding error would fail.
        EXPECT_EQ(tower.Dictionary_CurrentValue[key::FireReload], 0.99f);
        EXPECT_EQ(tower.Dictionary_CurrentValue[key::FireReloadVolley], 0.09f);
    }
}

TEST(HellFire, AutomaticHellFireWaitsForAShot) {
    TowerRange range;
    Tower& tower = range.build("TOWER_LAZER", {0, 0}, 1);
    range.clickAt(range.onScreen({0, 0}));
    range.wait(3);
    range.click("CheckBox_AutoHellFire");
    // Charged and switched on, yet it holds while there is no enemy.
    EXPECT_EQ(tower.StatusHellFire, AVAILABLE);
    const UnitEnemy& enemy = range.dummy({8, 0});
    range.frames(2);
    // The plain shot of 120 comes first and sets off hell-fire, whose opening shot adds 480.
    EXPECT_EQ(damageOf(enemy), 120 + 480);
}

TEST(HellFire, ADoubleTapFiresItAndAnotherOneCallsInTheKindsOtherTowers) {
    // A firing of 10 s keeps the first tower in FIRE through all the taps that follow.
    TowerRange range("HellFireTime=10");
    const Tower& tapped = range.build("TOWER_LAZER", {0, 0}, 1);
    const Tower& fellow = range.build("TOWER_LAZER", {4, 0}, 1);
    // The enemy is more than 20 away from this one, so the call passes it by although it is of the
    // right kind.
    const Tower& idle = range.build("TOWER_LAZER", {-20, 0}, 1);
    const Tower& otherKind = range.build("TOWER_MACHINE_GUN", {-4, 0}, 1);
    range.dummy({0, 5});
    const auto tap = [&] { range.clickAt(range.onScreen({0, 0})); };
    range.wait(2.1f);

    tap();
    range.wait(0.3f);
    tap();
    // Taps 0.3 s apart do not pair up. The next one follows at once and pairs with this one.
    EXPECT_EQ(tapped.StatusHellFire, AVAILABLE);
    tap();
    EXPECT_EQ(tapped.StatusHellFire, FIRE);
    EXPECT_EQ(fellow.StatusHellFire, AVAILABLE);

    range.wait(0.3f);
    tap();
    tap();
    EXPECT_EQ(fellow.StatusHellFire, FIRE);
    EXPECT_EQ(idle.StatusHellFire, AVAILABLE);
    EXPECT_EQ(otherKind.StatusHellFire, AVAILABLE);
}

TEST(HellFire, AShakeFiresItAtMostEveryThreeSeconds) {
    // With so short a cycle the tower is charged again within a second, so a shake refused after 2
    // s is refused by the limit between shakes and not for want of charge.
    TowerRange range("HellFireReload=0.2 HellFireTime=0.2");
    range.towers().EnableShake = true;
    const Tower& tower = range.build("TOWER_LAZER", {0, 0}, 1);
    range.dummy({0, 5});
    const auto firesAfter = [&](float seconds, float jolt) {
        range.wait(seconds);
        input().feed(AccelerationChanged{{jolt, 0, 0}});
        range.frame();
        // Back to rest, so that the next jolt is a change again. The firing lasts 0.2 s and is
        // still on when the status is read.
        input().feed(AccelerationChanged{{0, 0, 0}});
        range.frame();
        return tower.StatusHellFire == FIRE;
    };
    EXPECT_FALSE(firesAfter(1, 1.9f));
    EXPECT_TRUE(firesAfter(1, 2.2f));
    EXPECT_FALSE(firesAfter(2, 2.2f));
    EXPECT_TRUE(firesAfter(1.1f, 2.2f));
}

}  // namespace

}  // namespace ember
