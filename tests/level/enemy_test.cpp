/*
 * Follows enemy units through their whole life in a TestBattle: spawning on a road, moving, taking
 * damage, dying, leaving explosions, craters or soldiers, and returning to a pool for reuse. Extra
 * kinds are supplied as text records before the battle starts, and spawn can place a unit at a
 * given x so that a test need not wait for the journey. Death has stages that the tests observe
 * separately: the kill is counted and paid first, and the object goes back to its pool once its
 * sounds and particles have ended. Expectations about timing therefore depend on how many frames
 * run between a kill and the check.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level/effects/crater_effect.h"
#include "level/effects/explosion_pool.h"
#include "level/enemies/progress_bar_health.h"
#include "level/enemies/sound_explosion.h"
#include "level/enemies/unit_enemy.h"
#include "support/test_battle.h"
#include "towers/tower.h"

namespace ember {
namespace {

using testing::ElementsAre;
using enum WEAPON_TYPE;

// Deals exactly the remaining health with no tower to credit. The weapon is set first because the
// kind of explosion, the crater and the surviving soldiers depend on it. Callers then run a frame
// or call the destroy methods themselves to see the consequences.
void kill(UnitEnemy& enemy, WEAPON_TYPE weapon = BULLET) {
    enemy.WeaponEnemyType = weapon;
    enemy.AddDamage(nullptr, enemy.HealthCurrent, 0);
}

// Finds live components in the order of the world's object list, and some callers compare that
// order. The isLive check leaves out units and explosions that lie switched off in a pool but
// still exist as objects.
template <class T>
std::vector<T*> activeOnes() {
    std::vector<T*> found;
    for (const auto& object : world().objects())
        if (T* component = object->find<T>(); component && component->isLive()) found.push_back(component);
    return found;
}

std::string groundKind(std::string_view name, UNIT_TYPE type, std::string_view fields = {}) {
    return enemyItem(name, fields, PATH_TYPE::GROUND, type);
}

TEST(Enemy, TravelsTheRoadOfItsKindAndCostsItsDamageRoundedUp) {
    TestBattle game({.enemies = enemyItem("Ram", "<playerdamage>2.2</playerdamage>")});
    UnitEnemy &ram = game.spawn("Ram", 20), &plane = game.spawn("Plane", 20), &boat = game.spawn("Boat", 20);
    EngineLevel& level = game.level();
    EXPECT_EQ(ram.object().name, "Ram 1");
    EXPECT_THAT(level.TargetListGround, ElementsAre(&ram));
    EXPECT_THAT(level.TargetListAir, ElementsAre(&plane));
    EXPECT_THAT(level.TargetListSea, ElementsAre(&boat));

    // The plane goes from x 20 to x 25 in this second, which is 5 units a second. The ram's angle
    // of 270 is its heading along the road.
    game.wait(1);
    EXPECT_NEAR(distance(plane.VirtualPosition, {25, 8}), 0, 0.02f);
    EXPECT_NEAR(distance(boat.object().position(), {25, -8}), 0, 0.05f);
    EXPECT_NEAR(ram.object().angle(), 270, 1);
    const Vec2 shadow = plane.spriteShadowObject->position() - plane.object().position();
    EXPECT_NEAR(distance(shadow, level.shadowVector * plane.offsetShadowPos), 0, 1e-3f);

    // At 5 units a second the 10 units from x 20 to the road's end take two seconds, so all three
    // are through after 2.5. The ram's 2.2 is rounded up to 3 and the others cost 1 each, leaving
    // 15 of 20 lives. Leaving this way pays no money and causes no explosion.
    game.wait(1.5f);
    EXPECT_EQ(level.GetHealth(), 20 - 3 - 1 - 1);
    EXPECT_EQ(level.LifeUnitEnemyCount, 0);
    EXPECT_EQ(level.GetMoney(), 80);
    EXPECT_TRUE(activeOnes<ExplosionPool>().empty());
}

TEST(Enemy, DyingOnTheLastStepCountsAsAKill) {
    TestBattle game({.enemies = enemyItem("Worthless", "<money>0</money><health>50</health>")});
    // One frame's step of 0.1 carries the unit from 29.99 past the end of the road at 30, so it
    // has arrived but has not yet been charged to the player. Killing it in that gap must win over
    // the loss of a life.
    UnitEnemy& enemy = game.spawn("Worthless", 29.99f);
    game.frame();
    ASSERT_EQ(enemy.PositionPath, 1);
    kill(enemy);
    game.frame();

    EXPECT_EQ(game.level().GetHealth(), 20);
    // A record worth 0 still pays 1: the balance is 81, against the 80 that remains in a battle
    // without kills.
    EXPECT_EQ(game.level().GetMoney(), 81);
    EXPECT_EQ(game.level().scores, 2);
    EXPECT_EQ(game.data().UserData.NUNMER_OF_KILLED_ENEMY, 1);
}

TEST(Enemy, ABossFightsOneDifficultyUpBelowHard) {
    const struct {
        const char* difficulty;
        float car, boss;
    } healths[] = {{"easy", 50, 75}, {"medium", 75, 100}, {"hard", 100, 100}, {"nightmare", 200, 200}};
    for (const auto& expected : healths) {
        TestBattle game({.difficulty = expected.difficulty});
        EXPECT_EQ(game.spawn("Car").HealthFull, expected.car);
        EXPECT_EQ(game.spawn("Boss").HealthFull, expected.boss);
        EXPECT_EQ(game.level().CountBoss, 1);
        game.killAll();
        EXPECT_EQ(game.level().CountBoss, 0);
    }
}

TEST(Enemy, ArmourSoftensHitsButNotFireAndTheTowerIsCredited) {
    TestBattle game({.enemies = enemyItem("Plated", "<armor>1</armor>")});
    Tower& tower = game.place("TOWER_FLAMETHROWER", {20, 15});
    UnitEnemy& enemy = game.spawn("Plated");
    // With armour 1 the hit of 10 takes only 5, leaving 95.
    enemy.AddDamage(&tower, 10, 1);
    EXPECT_EQ(enemy.HealthCurrent, 95);

    // Burning for 0.19 s covers ten frames of 0.02 s, and each takes the full power of 2 in spite
    // of the armour. That is 20 in all: health falls from 95 to 75, and the tower's log rises from
    // 5 to 25.
    enemy.BurningLifeTime = 0.19f;
    enemy.BurningPower = 2;
    enemy.TowerLastDamage = tower;
    game.frame();
    EXPECT_TRUE(enemy.particleFlame->isPlaying());
    game.wait(1);
    EXPECT_EQ(enemy.HealthCurrent, 75);
    EXPECT_EQ(tower.DamageLog(), 25);
    EXPECT_EQ(enemy.WeaponEnemyType, FLAME);
    EXPECT_FALSE(enemy.particleFlame->isPlaying() || enemy.particleSmokeBlack->isPlaying() || enemy.TowerLastDamage);

    // Black smoke depends on health: there was none at 75, and there is some once this hit leaves
    // 25.
    enemy.AddDamage(nullptr, 50, 0);
    game.frame();
    EXPECT_TRUE(enemy.particleSmokeBlack->isPlaying());
}

TEST(Enemy, FrostSlowsAllButAircraftAndTintsAll) {
    TestBattle game;
    UnitEnemy &car = game.spawn("Car"), &plane = game.spawn("Plane");
    for (UnitEnemy* enemy : {&car, &plane}) {
        enemy->FrozenTime = 2;
        enemy->FrozenVelosityCoeff = 0.2f;
    }
    game.wait(1.5f);
    // The coefficient of 0.2 cuts the car's usual step of 0.1 to 0.02. The plane keeps its full
    // step but takes on the tint all the same.
    EXPECT_NEAR(car.DistanceCurrentFrame, 0.02f, 0.001f);
    EXPECT_NEAR(plane.DistanceCurrentFrame, 0.1f, 0.001f);
    EXPECT_LT(std::max(car.sprite->color.r, plane.sprite->color.r), car.FrozenSetColor.r + 0.02f);

    game.wait(4);
    EXPECT_NEAR(car.DistanceCurrentFrame, 0.1f, 0.001f);
    EXPECT_TRUE(car.sprite->color.isCloseTo(Color::white()));
    EXPECT_TRUE(plane.sprite->color.isCloseTo(Color::white()));
}

TEST(Enemy, IsNoTargetWhileLiftedOrDoomedAndStandsStillWhileLifted) {
    TestBattle game;
    UnitEnemy& enemy = game.spawn();
    // Damage already on its way counts against the unit's health of 100. At 100 it is as good as
    // dead and no longer worth aiming at, while at 99 it would survive and stays a target.
    enemy.theoreticalDamage = 100;
    EXPECT_FALSE(enemy.isTargetable());
    enemy.theoreticalDamage = 99;
    EXPECT_TRUE(enemy.isTargetable());

    enemy.status = UnitStatus::Disable;
    game.wait(1);
    EXPECT_FALSE(enemy.isTargetable());
    EXPECT_EQ(enemy.DistanceTraveled, 0);
}

TEST(Enemy, AHealthyOnesBarHidesAndAHurtOnesStays) {
    TestBattle game;
    UnitEnemy &grazed = game.spawn(), &hurt = game.spawn();
    const auto bar = [](UnitEnemy& enemy) -> Object& { return enemy.progressBarHealth->spriteProgress->object(); };
    EXPECT_FALSE(bar(grazed).isActive());

    // One unit is left with 70 health and the other with 50. The first bar disappears about three
    // seconds after the hit, and the second remains at half its full width.
    grazed.AddDamage(nullptr, 30, 0);
    hurt.AddDamage(nullptr, 50, 0);
    game.wait(2.9f);
    EXPECT_TRUE(bar(grazed).isActive());
    game.wait(0.2f);
    EXPECT_FALSE(bar(grazed).isActive());
    EXPECT_TRUE(bar(hurt).isActive());
    EXPECT_EQ(bar(hurt).localScale().x, hurt.progressBarHealth->sizeBar / 2);
    EXPECT_NEAR(angleBetween(0, bar(hurt).angle()), 0, 0.01f);
}

TEST(Enemy, AColumnRunsOnlyAFewEnginesAndNoneWhilePaused) {
    // The clip is made from the address of this data, so the data is declared before the game and
    // is destroyed after it.
    const AudioClip::Data hum{.seconds = 1};
    TestBattle game;
    const auto& column = game.level().TargetListGround;
    for (int i = 0; i < 10; ++i) game.spawn().AudioSourceFX->clip = AudioClip(&hum);
    // Runs a few frames before counting, so that the choice of sounding engines can adjust to the
    // last change. The column is held by reference, so a killed unit drops out of the count and
    // another has to take over its place.
    const auto engines = [&] {
        game.frames(3);
        return std::ranges::count_if(column, [](UnitEnemy* enemy) { return enemy->AudioSourceFX->isPlaying(); });
    };
    EXPECT_EQ(engines(), 2);
    kill(*column.front());
    EXPECT_EQ(engines(), 2);
    game.click("Button_Pause");
    EXPECT_EQ(engines(), 0);
}

TEST(EnemyPool, AUnitsNextLifeKnowsNothingOfItsLast) {
    TestBattle game;
    UnitEnemy& unit = game.spawn("Car");
    // An EnemyRef belongs to one life of a unit, not to the object. It stays valid after the death
    // while the wreck still exists, and turns false when the pool hands the same object out again;
    // using it then throws, so an old shot cannot hurt the new unit.
    const EnemyRef firstLife = unit;
    unit.takePlace({1, 1});
    // Every value set here would show if it leaked into the next life: a slower walk, a tint,
    // flames, a credited tower, or a unit that nobody aims at because 500 damage seems to be on
    // its way.
    unit.FrozenTime = unit.BurningLifeTime = 100;
    unit.FrozenVelosityCoeff = 0.1f;
    unit.TowerLastDamage = game.place("TOWER_FLAMETHROWER", {20, 15});
    unit.theoreticalDamage = 500;
    game.wait(1);
    game.killAll();
    EXPECT_TRUE(firstLife);
    ASSERT_TRUE(game.waitUntil([&] { return !game.level().UnitEnemyGroundPool.empty(); }, 6));

    // A soldier can take over the car's object because both kinds share the general ground pool.
    // The unit's address proves the reuse.
    ASSERT_EQ(&game.spawn("Soldier_1"), &unit);
    EXPECT_FALSE(firstLife);
    EXPECT_ANY_THROW(firstLife->AddDamage(nullptr, 1, 0));
    game.wait(1);
    EXPECT_TRUE(EnemyRef(unit).isTargetable());
    EXPECT_EQ(unit.UniqueName, "Soldier_1 2");
    EXPECT_NEAR(distance(unit.VirtualPosition, {-25, 0}), 0, 0.02f);
    EXPECT_EQ(unit.sprite->color, Color::white());
    EXPECT_TRUE(unit.sprite->isLive());
    EXPECT_FALSE(unit.spriteRime->isLive());
    EXPECT_FALSE(unit.particleFlame->isAlive() || unit.particleSmokeBlack->isAlive() || unit.TowerLastDamage);
}

TEST(EnemyPool, EachBuildHasItsOwnAndAUnitWithNothingToWaitForReturnsAtOnce) {
    const std::string frames = "<animateframe>enemies/buggy_a enemies/buggy_b</animateframe>";
    TestBattle game({.enemies = groundKind("Tank", UNIT_TYPE::TANK, frames + "<animationtime>0.1</animationtime>") +
                                groundKind("Untimed", UNIT_TYPE::TANK, frames) +
                                groundKind("Walker", UNIT_TYPE::ROBOT)});
    EngineLevel& level = game.level();
    // The tank with an animation time goes to the tracked pool. The one with the same frames but
    // no time belongs to the general ground pool, although its type is also TANK.
    const std::pair<const char*, Pool<UnitEnemy>*> homes[] = {{"Tank", &level.UnitEnemyGroundTrackedVehiclesPool},
                                                              {"Untimed", &level.UnitEnemyGroundPool},
                                                              {"Walker", &level.UnitEnemyGroundMechVehiclesPool},
                                                              {"Plane", &level.UnitEnemyAirPool},
                                                              {"Boat", &level.UnitEnemySeaPool}};
    for (const auto& [kind, pool] : homes) {
        // Emptied before each spawn so that a tank returned in an earlier pass cannot be drawn
        // from it.
        level.UnitEnemyGroundTrackedVehiclesPool = {};
        UnitEnemy& unit = game.spawn(kind);
        // Flames, smoke, trails and the explosion sound are what a dead unit waits for. Without
        // them it must be in its pool and switched off as soon as killAll returns.
        unit.particleFlame = unit.particleSmokeBlack = nullptr;
        unit.particleEffectList.clear();
        unit.AudioSourceExplode = nullptr;
        game.killAll();
        EXPECT_EQ(pool->size(), 1u) << kind;
        EXPECT_FALSE(unit.object().isActive());
    }
}

TEST(EnemyPool, AReusedAircraftTrailsOnlyItsOwnEngines) {
    const auto aircraft = [](std::string_view name, std::string_view engines) {
        return enemyItem(name, fmt::format("<particleposition>{}</particleposition>", engines), PATH_TYPE::AIR,
                         UNIT_TYPE::AIR);
    };
    TestBattle game({.enemies = aircraft("Twin", "-1;0|1;0") + aircraft("Jet", "0;-2")});
    UnitEnemy& unit = game.spawn("Twin");
    // Counts trails by their live particles, not by the length of the list, because a reused unit
    // may still own more trails than its new kind has engines.
    const auto trails = [&] {
        game.wait(0.5f);
        return std::ranges::count_if(unit.particleEffectList, [](const auto& trail) { return trail->particleCount(); });
    };
    EXPECT_EQ(trails(), 2);
    game.killAll();
    game.wait(3);
    ASSERT_EQ(&game.spawn("Jet"), &unit);
    EXPECT_EQ(trails(), 1);

    // As a black hole does.
    unit.object().setActive(false);
    unit.object().setActive(true);
    EXPECT_EQ(trails(), 1);
}

TEST(EnemyCreation, IsRefusedWithoutATraceOnAnUnknownRoadOrForAFaultyRecord) {
    TestBattle game({.enemies = enemyItem("Unseen", "<image>enemies/nothing</image>")});
    EngineLevel& level = game.level();
    // An unknown road makes the call return false and log an error that names the road, whereas
    // the record with a missing image throws. Neither may leave a counted or live unit behind.
    EXPECT_FALSE(
        level.CreateUnitEnemy({0, 0}, lookUp(level.Dictionary_UnitEnemyData, "Car"), "Nowhere", 0, 0, 0, 0, 0));
    EXPECT_TRUE(logWatch().takeErrors("Nowhere"));
    EXPECT_ANY_THROW(game.spawn("Unseen"));
    EXPECT_EQ(level.LifeUnitEnemyCount, 0);
    EXPECT_TRUE(activeOnes<UnitEnemy>().empty());
}

TEST(Wreck, LetsOutSoldiersUnlessItWasBlownUp) {
    TestBattle game({.enemies = enemyItem("Truck", "<soldier>3</soldier>") + enemyItem("Van", "<soldier>1</soldier>") +
                                groundKind("Walker", UNIT_TYPE::ROBOT, "<soldier>3</soldier>")});
    const auto survivorsOf = [&](std::string_view kind, WEAPON_TYPE weapon) {
        // Clears away the soldiers of the previous call, so that the count returned holds only the
        // survivors of these 150 wrecks.
        game.killAll();
        for (int i = 0; i < 150; ++i) kill(game.spawn(kind, 10), weapon);
        game.frames(2);
        return game.level().LifeUnitEnemyCount;
    };
    EXPECT_EQ(survivorsOf("Truck", MORTAL), 0);
    EXPECT_EQ(survivorsOf("Van", BULLET), 0);
    EXPECT_EQ(survivorsOf("Walker", BULLET), 0);
    // How many soldiers get out is random, so many trucks are killed and the total is compared
    // with a wide margin: about 100 from 150 trucks.
    EXPECT_NEAR(survivorsOf("Truck", BULLET), 100, 20);
    for (const UnitEnemy* soldier : game.level().TargetListGround) {
        EXPECT_EQ(soldier->UnitType, UNIT_TYPE::HUMAN);
        EXPECT_NEAR(soldier->VirtualPosition.x, 10.15f, 0.1f);
    }
}

TEST(Wreck, StillPaysWhenItsSoldiersAreMissingFromTheTable) {
    // Since the number of survivors is random, a thousand makes it practically certain that some
    // are asked for and that the missing records are noticed.
    TestBattle game({.enemies = enemyItem("Truck", "<soldier>1000</soldier>")});
    for (int number = 1; number <= 4; ++number)
        game.level().Dictionary_UnitEnemyData.erase(fmt::format("Soldier_{}", number));
    game.spawn("Truck");
    game.killAll();
    EXPECT_TRUE(logWatch().takeErrors("Soldier_"));
    EXPECT_EQ(game.level().GetMoney(), 83);
    EXPECT_EQ(game.level().LifeUnitEnemyCount, 0);
}

TEST(Death, ShowsWhatTheUnitTheWeaponAndTheFrameRateCallFor) {
    TestBattle game({.enemies = groundKind("Tank", UNIT_TYPE::TANK)});
    EngineLevel& level = game.level();
    const struct {
        const char* kind;
        WEAPON_TYPE weapon;
        int frameRate;
        Pool<ExplosionPool>* explosion;
        bool leavesCrater;
    } deaths[] = {
        {"Soldier_1", BULLET, 26, &level.ExplosionBloodPool, true},
        {"Soldier_1", FLAME, 25, &level.ExplosionBlackPool, false},
        {"Car", BULLET, 60, &level.ExplosionMediumPool, false},
        {"Tank", MORTAL, 60, &level.ExplosionHeavyPool, true},
        {"Boat", MORTAL, 60, &level.ExplosionMediumPool, false},
        {"Plane", MISSLE, 16, &level.ExplosionHeavyPool, false},
        {"Tank", MORTAL, 15, nullptr, false},
    };
    for (const auto& death : deaths) {
        SCOPED_TRACE(fmt::format("{} at {} frames a second", death.kind, death.frameRate));
        UnitEnemy& unit = game.spawn(death.kind);
        kill(unit, death.weapon);
        unit.DestroyUnitEnemy(true);
        // Set right before the call that reads it, with no frame in between that could replace the
        // value. That is why the two stages of dying are called by hand here.
        game.data().FPS = death.frameRate;
        unit.DestroyUnitEnemyObject(true);
        EXPECT_EQ(activeOnes<ExplosionPool>().size(), death.explosion ? 1u : 0u);
        EXPECT_EQ(activeOnes<CraterEffect>().size(), death.leavesCrater ? 1u : 0u);

        // Long enough for explosion and crater to end; leftovers would be counted in the next row.
        game.wait(4.1f);
        EXPECT_TRUE(activeOnes<CraterEffect>().empty());
        // Also the second explosion of a kind, which is the first one again.
        if (death.explosion) {
            EXPECT_EQ(death.explosion->size(), 1u);
        }
    }
}

TEST(Death, ExplosionsDoNotPileUpButALargeUnitHasSeveral) {
    TestBattle game({.enemies = enemyItem("Long", "<explosionposition>0;2|0;-2</explosionposition>")});
    game.spawn("Car", 0);
    game.spawn("Car", 0.2f);
    game.spawn("Long", 10);
    game.frame();
    game.killAll();

    std::vector<int> places;
    for (const auto* explosion : activeOnes<ExplosionPool>())
        places.push_back(roundToInt(explosion->object().position().x));
    // The cars at 0 and 0.2 are so close that they share one explosion. The long unit is at x 10
    // and turned by 270 degrees, so its offsets of 2 and -2 along its own y axis land at 12 and 8.
    EXPECT_THAT(places, ElementsAre(0, 12, 8));
    game.wait(5);
    EXPECT_EQ(game.level().ExplosionDataPool.size(), 0u);

    game.data().UserData.EnableExplosion = false;
    game.spawn();
    game.killAll();
    EXPECT_TRUE(activeOnes<ExplosionPool>().empty());
    EXPECT_FALSE(game.level().GetExplosionTemplate(NUCLEAR, false));
}

TEST(Death, OnlyFiveOfAKindAreHeardUntilOneHasReturnedToItsPool) {
    const AudioClip::Data bang{.seconds = 2.5f};
    TestBattle game;
    game.level().soundExplosion->SOUND_EXPLOSION_CAR = {AudioClip(&bang)};
    // A reference, so it follows the level's counter as sounds start and end.
    const int& heard = lookUp(game.level().Dictionary_SoundExplosionCount, UNIT_TYPE::MACHINE);
    for (int i = 0; i < 6; ++i) game.spawn();
    game.killAll();

    // The sixth unit makes no sound and is back in the pool by now, while the other five wait for
    // their 2.5 second clip. At 2.6 seconds they have returned as well and the counter is down to
    // 0.
    game.wait(2.4f);
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(game.level().UnitEnemyGroundPool.size(), 1u);
    game.wait(0.2f);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(game.level().UnitEnemyGroundPool.size(), 6u);
}

TEST(Death, PausesARecordingTesterWhenTheFieldIsClear) {
    TestBattle game({.prepare = [](DataManager& data) { data.UserData.GameLog = true; }});
    // With a second unit still on the field this death must not pause the game; the next one
    // leaves the field empty and does.
    kill(game.spawn());
    game.spawn();
    game.frame();
    EXPECT_FALSE(game.level().isPause);
    game.killAll();
    EXPECT_TRUE(game.level().isPause);
    EXPECT_THAT(game.level().GameLogList.back(), testing::HasSubstr("destroy"));
}

}  // namespace
}  // namespace ember
