/*
 * Measures what a tower's shot does to the enemies around it. A test builds towers and dummies on
 * a TowerRange of its own, lets time pass or waits for the first shot, and then reads the health
 * lost and the states of burning and freezing. Distances carry most of the meaning: they decide
 * who is the target, who is caught beside it and who is out of reach. The order in which dummies
 * are made matters too, since it is their order in the level's list.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "towers/kinds/flame_thrower.h"
#include "towers/kinds/lazer.h"
#include "towers/kinds/lightning.h"
#include "towers/kinds/nitrogen.h"
#include "towers/tower_range.h"
#include "towers/visuals/lightning_renderer.h"
#include "towers/visuals/plasma_renderer.h"

namespace ember {
namespace {

// The base power is 60 and doubles with each stage: at stage 5 it is 60 * 32 = 1920, and armour
// leaves 960.
TEST(TowerDamage, OneRoundOfEachKindAgainstArmour) {
    // Armour 2 at a factor of 0.5 halves every hit. A volley adds up to the power of one shot.
    const struct {
        const char* kind;
        int stage;
        float damage;
        // The kind of weapon left on the enemy; {} stands for the kinds that do no damage and
        // leave the field at its zero value.
        WEAPON_TYPE weapon;
    } cases[] = {
        {"TOWER_MACHINE_GUN", 0, 30, WEAPON_TYPE::BULLET},
        {"TOWER_MACHINE_GUN", 5, 960, WEAPON_TYPE::BULLET},
        {"TOWER_LAZER", 2, 120, WEAPON_TYPE::LAZER},
        {"TOWER_LIGHTNING", 1, 60, WEAPON_TYPE::LIGHTNING},
        {"TOWER_ROCKET_LAUNCHER", 0, 30, WEAPON_TYPE::MISSLE},
        {"TOWER_ROCKET_LAUNCHER", 3, 240, WEAPON_TYPE::MISSLE},
        {"TOWER_HOWITZER", 1, 60, WEAPON_TYPE::MORTAL},
        {"TOWER_TORNADO", 2, 120, WEAPON_TYPE::TORNADO},
        // And 25 steps of burning, which ignores armour, at 0.5 x 2 and at 0.5 x 8.
        {"TOWER_FLAMETHROWER", 0, 30 + 25, WEAPON_TYPE::FLAME},
        {"TOWER_FLAMETHROWER", 2, 120 + 100, WEAPON_TYPE::FLAME},
        {"TOWER_NITROGEN", 3, 0, {}},
        {"TOWER_COMMAND_POST", 0, 0, {}},
    };
    for (const auto& [kind, stage, damage, weapon] : cases) {
        SCOPED_TRACE(fmt::format("{} at stage {}", kind, stage));
        TowerRange range;
        const Tower& tower = range.build(kind, {0, 0}, stage);
        const UnitEnemy& enemy = range.dummy({8, 0}, {.armor = 2});
        range.wait(3);
        // Tells a round that does no damage from one that was never fired, as the nitrogen and
        // command post cases need.
        EXPECT_GT(tower.CountOfTowerFire, 0);
        EXPECT_NEAR(damageOf(enemy), damage, 0.01f);
        EXPECT_NEAR(tower.DamageLog(), damage, 0.01f);
        EXPECT_EQ(enemy.WeaponEnemyType, weapon);
        // The damage announced for shots in flight must be taken back when they land, or towers
        // would go on counting this enemy as partly dead.
        EXPECT_NEAR(enemy.theoreticalDamage, 0, 0.001f);
    }
}

TEST(TowerDamage, TheFlameSpreadsToGroundUnitsThatAreNotBurningYet) {
    TowerRange range;
    Tower& tower = range.build("TOWER_FLAMETHROWER");
    UnitEnemy& target = range.dummy({5, 0});
    UnitEnemy& frozen = range.dummy({8.9f, 0});
    // Exactly 4 from the target, where the flame no longer reaches; the frozen one at 3.9 is still
    // caught.
    UnitEnemy& onTheRim = range.dummy({9, 0});
    UnitEnemy& burning = range.dummy({6, 0});
    UnitEnemy& boat = range.dummy({6, 1}, {.road = PATH_TYPE::SEA});
    frozen.FrozenTime = 5;
    frozen.FrozenVelosityCoeff = 0.5f;
    // Only the time is set, with no damage to go with it, so a fire lit afresh would show as lost
    // health.
    burning.BurningLifeTime = 5;
    range.awaitShots(tower, 1);

    EXPECT_EQ(tower.TargetUnitEnemy.get(), &target);
    EXPECT_EQ(frozen.FrozenTime, 0);
    EXPECT_EQ(frozen.FrozenVelosityCoeff, 1);
    range.wait(1);
    // 25 steps at 1 each. The neighbour takes the burning alone, not the hit of 60 that the target
    // takes.
    EXPECT_NEAR(damageOf(frozen), 25, 0.01f);
    for (const UnitEnemy* spared : {&onTheRim, &burning, &boat}) EXPECT_EQ(damageOf(*spared), 0);
}

TEST(TowerDamage, NitrogenSlowsMoreWithEachStageAndPutsFiresOut) {
    TowerRange range;
    Tower& tower = range.build("TOWER_NITROGEN", {0, 0}, 2);
    UnitEnemy& target = range.dummy({5, 0});
    UnitEnemy& burning = range.dummy({7, 0});
    UnitEnemy& frozen = range.dummy({6, 0});
    burning.BurningLifeTime = 5;
    frozen.FrozenTime = 1;
    range.awaitShots(tower, 1);

    for (const UnitEnemy* enemy : {&target, &burning}) {
        EXPECT_NEAR(enemy->FrozenTime, 8, 0.03f);
        // The quotient is 0.5, half of the unfrozen value of 1.
        EXPECT_FLOAT_EQ(enemy->FrozenVelosityCoeff, 0.6655f / 1.331f);
    }
    EXPECT_EQ(burning.BurningLifeTime, 0);
    // An enemy beside the target that is already frozen keeps its old time, which runs on from 1
    // instead of starting again at 8.
    EXPECT_LT(frozen.FrozenTime, 1);
}

TEST(TowerDamage, ASprayOutlastsItsTargetByAtMostTwoSeconds) {
    TowerRange range;
    auto& tower = range.build<FlameThrower>("TOWER_FLAMETHROWER");
    UnitEnemy& target = range.dummy({5, 0});
    range.wait(3);
    // Far out of range, with the effect still running. It may play on for a moment, but 2.1 s
    // later it must have stopped.
    range.move(target, {25, 0});
    range.frames(3);
    EXPECT_TRUE(tower.MuzzleEffect1->isPlaying());
    range.wait(2.1f);
    EXPECT_FALSE(tower.MuzzleEffect1->isPlaying());
}

TEST(TowerDamage, LightningSharesItsPowerAlongAChainInListOrder) {
    TowerRange range;
    auto& tower = range.build<Lightning>("TOWER_LIGHTNING");
    UnitEnemy& doomed = range.dummy({4, 0});
    UnitEnemy& second = range.dummy({8, 0});
    UnitEnemy& target = range.dummy({3, 0});
    UnitEnemy& third = range.dummy({5, 0});
    // Damage already on its way equals its health, so the chain passes over it although it stands
    // first in the list and close by.
    doomed.theoreticalDamage = doomed.HealthCurrent;
    range.awaitShots(tower, 1);

    // Two targets after the build; the second is half the range from the first, and so weighs half.
    EXPECT_NEAR(damageOf(target), 40, 0.01f);
    // The weights 1 and 0.5 share out 60 as 40 and 20. The third stands nearer to the target, at 2
    // against 5, but comes later in the list and finds both places taken.
    EXPECT_NEAR(damageOf(second), 20, 0.01f);
    EXPECT_EQ(damageOf(third) + damageOf(doomed), 0);

    const LineRenderer& link = *tower.lightningEffect2->lineRenderer;
    ASSERT_TRUE(link.isEnabled());
    EXPECT_EQ(link.points.size(), 65u);
    EXPECT_EQ(link.points.front(), Vec2(3, 0));
    // The bolt starts exactly on the first target, while its far end may stray a little from the
    // second.
    EXPECT_LT(distance(link.points.back(), Vec2(8, 0)), 0.6f);
    range.move(second, {24, 0});
    range.frame();
    EXPECT_FALSE(link.isEnabled());
}

TEST(TowerDamage, LightningNeverStrikesMoreThanFour) {
    TowerRange range("DamageCountTargets=9");
    Tower& tower = range.build("TOWER_LIGHTNING");
    for (int i = 0; i < 6; ++i) range.dummy({3, 0});
    range.awaitShots(tower, 1);
    // All stand on one spot and weigh the same, so four of them get 60 / 4 = 15 each in spite of
    // the 9 in the settings.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(damageOf(*range.level().TargetListGround[i]), i < 4 ? 15 : 0);
}

TEST(TowerDamage, TheLaserHoldsItsBeamOnTheTargetUntilThatIsOutOfRange) {
    TowerRange range("isRotateTower=1 FireReload=0.2");
    auto& tower = range.build<Lazer>("TOWER_LAZER");
    UnitEnemy& enemy = range.dummy({0, 7});
    // Time for the tower to turn towards the enemy and to fire over and over at a reload of 0.2 s.
    range.wait(4);
    ASSERT_TRUE(tower.lineTrace1->isEnabled());
    EXPECT_LT(distance(tower.lineTrace1->points.back(), Vec2(0, 7)), 0.05f);

    range.move(enemy, {0, 12});
    range.frames(3);
    EXPECT_FALSE(tower.lineTrace1->isEnabled());
}

}  // namespace

}  // namespace ember
