/*
 * These tests check how groups of a wave document become enemies on the roads. The helpers write
 * the XML for a group, wrap it in a road and build a battle with a few known kinds; paradeOf then
 * plays one wave and turns it into a string of names and seconds that can be compared at a glance.
 * The rest looks at what the parade does not show: positions, factors, reused units, lanes and
 * refused input.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/data_level.h"
#include "engine/format/format.h"
#include "level/enemies/unit_enemy.h"
#include "level/waves/wave_generator.h"
#include "support/test_battle.h"

namespace ember {
namespace {

/// `count` enemies of a kind, a second apart. `attributes` add to the usual ones or override them.
std::string group(std::string_view kind, int count, std::map<std::string, std::string> attributes = {}) {
    // Neither insert nor emplace replaces a key that is there, so the caller's attributes win over
    // the usual ones. One given as empty is skipped when the element is written, which is how a
    // test leaves out an attribute: {"type", ""} yields a group without a type.
    attributes.insert({{"type", "line"}, {"velosity", "normal"}});
    for (const char* factor : {"cinterval", "cmoney", "chealth", "carmor", "cpower"}) attributes.emplace(factor, "1");
    std::string element = fmt::format(R"(<enemygroup name="{}" ccount="{}")", kind, count);
    for (const auto& [name, value] : attributes)
        if (!value.empty()) element += fmt::format(R"( {}="{}")", name, value);
    return element + "/>";
}

std::string onRoad(const std::string& groups) {
    return R"(<item road="Road">)" + groups + "</item>";
}

// The speeds 1.5, 2 and 3 differ so that a test can tell from a unit's speed which kind it was
// taken from.
BattleSetup battleOf(std::vector<std::string> waves) {
    return {.waves = std::move(waves),
            .enemies = enemyItem("A", "<velosity>1.5</velosity>") + enemyItem("B", "<velosity>2</velosity>") +
                       enemyItem("C", "<velosity>3</velosity><armor>2</armor>") +
                       enemyItem("Tough", "<health>400</health>")};
}

/// Calls the wave and notes each newcomer by its kind, and each second that passes by a dot.
std::string paradeOf(TestBattle& game) {
    EngineLevel& level = game.level();
    std::string parade;
    level.ButtonClick_WAVE();
    int idleSteps = 0;
    do {
        const int before = level.CreatedUnitEnemyCount;
        game.frame();
        const int newcomers = level.CreatedUnitEnemyCount - before;
        ++idleSteps;
        // The frames since the last newcomer are turned into whole seconds, and rounding absorbs a
        // frame more or less. The counter restarts here, so the dots always stand for the gap just
        // ended, including the one after the last enemy.
        if (newcomers > 0 || level.countOfRunningWaves == 0)
            parade.append(roundToInt(std::exchange(idleSteps, 0) * GameTime::fixedStep), '.');
        // Newcomers are expected at the end of the ground list, so the last ones are those of this
        // frame. A unit that does not go on that list cannot appear in the parade.
        for (const UnitEnemy* enemy : std::span(level.TargetListGround).last(newcomers)) parade += enemy->UnitName;
    } while (level.countOfRunningWaves > 0 && idleSteps < 1000);
    return parade;
}

TEST(Spawner, SendsItsGroupsByTheirModesAndFormations) {
    const std::pair<const std::string, std::string> parallel{"type", "parallel"}, rand{"type", "rand"};
    // In the first row the second A is followed by its interval of 1 and the delay of 2, three
    // dots in all, before B comes. In the second, the parallel B waits until both line groups are
    // through. Parallel groups take turns until one runs out, as in "A.B.A.B.B.". A count of 0
    // still sends one A, and six Tough ones shrink to two.
    const struct {
        std::string groups, parade;
    } waves[] = {
        {group("A", 2) + group("B", 2, {{"delay", "2"}, {"cinterval", "3"}}), "A.A...B...B..."},
        {group("A", 1) + group("B", 1, {parallel}) + group("C", 1), "A.C.B."},
        {group("A", 2, {parallel}) + group("B", 3, {parallel}), "A.B.A.B.B."},
        {group("A", 2, {parallel}) + group("B", 3, {parallel, {"delay", "1"}}), "A..B.A..B..B."},
        {group("A", 2, {rand}) + group("B", 1, {rand}), "B.A.A."},
        {group("A", 7, {{"position", "3"}}), "AAA.AAA.A."},
        {group("A", 10, {{"position", "6"}}), "AAAAAAAAA.A."},
        {group("A", 2, {parallel, {"position", "2"}}) + group("B", 2, {parallel}), "AB.A.B."},
        {group("A", 0), "A."},
        {group("Tough", 6), "Tough.Tough."},
    };
    for (const auto& wave : waves) {
        TestBattle game(battleOf({onRoad(wave.groups)}));
        EXPECT_EQ(paradeOf(game), wave.parade) << wave.groups;
    }
}

TEST(Spawner, AFormationKeepsItsShapeInSightAsInFactAlsoWithUsedUnits) {
    const std::string wedge = onRoad(group("Car", 3, {{"position", "3"}, {"radius", "0.5"}}));
    TestBattle game({.waves = {wedge, wedge}});
    for (int wave = 1; wave <= 2; ++wave) {
        paradeOf(game);
        const auto& cars = game.level().TargetListGround;
        ASSERT_EQ(cars.size(), 3u);
        // The second and third car stand half a unit to either side of the first and both one unit
        // off in y.
        EXPECT_NEAR(distance(cars[1]->VirtualPosition - cars[0]->VirtualPosition, {0.5f, -1}), 0, 0.01f);
        EXPECT_NEAR(distance(cars[2]->VirtualPosition - cars[0]->VirtualPosition, {-0.5f, -1}), 0, 0.01f);
        // The drawn object has to be where the reckoned position says, or a formation would look
        // different from what is aimed at.
        for (const UnitEnemy* car : cars)
            EXPECT_NEAR(distance(car->object().position(), car->VirtualPosition), 0, 0.1f);
        game.killAll();
        // Killed units need a while to get back into the pool. Wave 2 then takes its cars from
        // there; that the pool holds 3 again after it, and not 6, shows that no new ones were
        // made.
        game.wait(3.2f);
        ASSERT_EQ(game.level().UnitEnemyGroundPool.size(), 3u);
        // After the first wave the countdown starts the next one. After the second there is none
        // to wait for.
        ASSERT_TRUE(wave == 2 || game.waitUntil([&] { return game.level().countOfRunningWaves > 0; }));
    }
}

TEST(Spawner, ScattersARandomGroupOnACircleAndKeepsItsMembersApart) {
    // With an interval of 0 nothing but the spawner itself keeps the members apart.
    TestBattle game(battleOf({onRoad(group("B", 5, {{"position", "rand"}, {"radius", "2"}, {"cinterval", "0"}}))}));
    paradeOf(game);
    const auto& enemies = game.level().TargetListGround;
    ASSERT_EQ(enemies.size(), 5u);
    for (std::size_t i = 1; i < enemies.size(); ++i) {
        // The offset has a random direction but a fixed length, the radius of 2: members lie on
        // the circle, not inside it.
        EXPECT_NEAR(length(enemies[i]->RandomOffsetVector), 2, 1e-4f);
        EXPECT_NE(enemies[i]->RandomOffsetVector, enemies[i - 1]->RandomOffsetVector);
        // The one sent earlier is ahead by more than 0.7 of road, in spite of the interval of 0.
        EXPECT_GT(enemies[i - 1]->DistanceTraveled - enemies[i]->DistanceTraveled, 0.7f);
    }
}

TEST(Spawner, WithTheReseedSwitchOnScattersAlikeWhateverWasDrawnBefore) {
    const auto scatter = [](int seed, bool reseeds) {
        BattleSetup setup = battleOf({onRoad(group("B", 3, {{"position", "rand"}}))});
        setup.machine.seed = seed;
        TestBattle game(setup);
        // The switch is static and outlives this battle, so it is set back below before other
        // tests run.
        DataManager::IS_INIT_RANDOM_UNITENEMY = reseeds;
        paradeOf(game);
        DataManager::IS_INIT_RANDOM_UNITENEMY = false;

        std::vector<float> offsets;
        for (const UnitEnemy* enemy : game.level().TargetListGround) offsets.push_back(enemy->RandomOffsetVector.x);
        return offsets;
    };
    // With the switch on, two different seeds give equal offsets; without it they differ, which
    // shows that the seeds matter at all.
    EXPECT_EQ(scatter(1, true), scatter(2, true));
    EXPECT_NE(scatter(1, false), scatter(2, false));
}

TEST(Spawner, LeavesTheNextLifeOfAnEnemyAloneThatDiedWhileItWaited) {
    TestBattle game({.waves = {onRoad(group("Car", 1, {{"position", "rand"}, {"chealth", "9"}}))}});
    UnitEnemy& roadblock = game.spawn();
    // The disabled unit blocks the start of the road, so the spawner has to hold back the newcomer
    // and its wave goes on running.
    roadblock.status = UnitStatus::Disable;
    game.callWave();
    UnitEnemy& unit = *game.level().TargetListGround.at(1);
    unit.AddDamage(nullptr, 100, 0);
    game.wait(5);
    // The killed unit is back in the pool and is handed out again, at the same address, while the
    // spawner still waits on its first life.
    ASSERT_EQ(&game.spawn("Car", 0), &unit);
    ASSERT_EQ(game.level().countOfRunningWaves, 1);

    roadblock.status = UnitStatus::Working;
    game.wait(2);
    EXPECT_EQ(game.level().countOfRunningWaves, 0);
    // Had the spawner finished its work on the new life, health would be 9 times 100 and the
    // offset no longer zero.
    EXPECT_EQ(unit.HealthFull, 100);
    EXPECT_EQ(unit.RandomOffsetVector, Vec2(0));
}

TEST(Spawner, AppliesTheLevelsFactorsThenTheGroupsAndRemembersSpeedsOverWaves) {
    BattleSetup setup = battleOf(
        {onRoad(group("A", 1) + group("B", 1)),
         onRoad(group("B", 1, {{"velosity", "max"}}) + group("C", 1, {{"velosity", "min"}}) +
                group("Bare", 1, {{"velosity", "average"}, {"chealth", "3"}, {"carmor", "4"}, {"cmoney", "5"}}))});
    // Bare's own health factor is cut out of its item, so that the level's factor for it can show.
    setup.enemies +=
        replaceAll(enemyItem("Bare", "<velosity>2.5</velosity><armor>1</armor>"), "<chealth>1</chealth>", "");
    setup.adjust = [](LevelPlan& plan) {
        // Stranger is no enemy of this battle; a factor for an unknown name must do no harm.
        plan.coefficients = {"coefficients", R"(<items><item name="Bare"><chealth>2</chealth><carmor>7</carmor></item>
                                                       <item name="Stranger"><chealth>2</chealth></item></items>)"};
    };
    TestBattle game(setup);
    paradeOf(game);
    game.frame();
    paradeOf(game);

    const auto& enemies = game.level().TargetListGround;
    std::vector<float> speeds;
    speeds.reserve(enemies.size());
    for (const UnitEnemy* enemy : enemies) speeds.push_back(enemy->MaxVelosity);
    // In wave 2, B with "max" gets 3, the speed of C, which comes after it in the same wave. C
    // with "min" gets 1.5, the speed of A, which was sent in wave 1 alone.
    ASSERT_THAT(speeds, testing::ElementsAre(1.5f, 2, 3, 1.5f, 2.5f));
    // The level's 2 and the group's 3 multiply to six times the health. Armour is 1 times the
    // group's 4, and the level's 7 leaves no trace in it.
    EXPECT_EQ(enemies[4]->HealthCurrent, 600);
    EXPECT_EQ(enemies[4]->ArmorCurrent, 4);
    EXPECT_EQ(enemies[4]->PlayerMoney, 15);
    EXPECT_EQ(enemies[4]->PlayerScore, 2);
}

TEST(Spawner, GrowsAndQuickensItsWavesAndUsesEveryLane) {
    BattleSetup setup = battleOf(std::vector(10, onRoad(group("A", 5, {{"cinterval", "0"}}))));
    setup.adjust = [&](LevelPlan& plan) {
        // Two lanes are added at y 2 and 5, beside the one at y 0.
        for (const int y : {2, 5}) plan.roads[0].lanes.push_back(fmt::format("-31;{0}|-30;{0}|30;{0}|31;{0}", y));
        std::string text = waveDocument(setup.waves);
        for (const auto& [from, to] : {std::pair{"dcount=\"0\" dcountpow=\"1\"", "dcount=\"1\" dcountpow=\"2\""},
                                       {"startcount=\"1\"", "startcount=\"5\""},
                                       {"endinterval=\"1\"", "endinterval=\"0.1\""}})
            text = replaceAll(text, from, to);
        plan.waves = {"waves", text};
    };
    TestBattle game(setup);
    const WaveGenerator& spawner = *lookUp(game.level()._DictionaryWaveGeneratorList, "Road");
    EXPECT_EQ(spawner.CollisionRadius, 8);
    // The start count of 5 plus 1 times 10 squared.
    EXPECT_EQ(lookUp(spawner.TENEMY_BASE_COUNT, 10), 105);
    // The interval falls from 1 towards 0.1 in ten steps of 0.09, the first of them at wave 2:
    // 0.91 there, and 1 - 9 * 0.09 = 0.19 at wave 10.
    EXPECT_NEAR(lookUp(spawner.TENEMY_BASE_INTERVAL, 2), 0.91f, 1e-5f);
    EXPECT_NEAR(lookUp(spawner.TENEMY_BASE_INTERVAL, 10), 0.19f, 1e-5f);

    game.callWave();
    std::map<int, int> onLane;
    for (const UnitEnemy* enemy : game.level().TargetListGround) ++onLane[roundToInt(enemy->VirtualPosition.y)];
    // Wave 1 has a base count of 5 + 1 = 6, times the group's 5. A sum of 30 on these lanes also
    // means that nobody is anywhere else.
    EXPECT_EQ(onLane[0] + onLane[2] + onLane[5], 30);
    EXPECT_GT(std::min({onLane[0], onLane[2], onLane[5]}), 0);
}

TEST(Spawner, LogsAndSkipsAGroupThatItCannotSend) {
    const struct {
        std::string group, complaint;
    } faults[] = {
        {group("Ghost", 1), "Ghost"},
        {group("B", 1, {{"type", ""}}), "no type"},
        {group("B", -3), "-3 enemies"},
        {group("B", 2'000'000'000, {{"cinterval", "0"}}), "2000000000 enemies"},
        {group("B", 1, {{"cinterval", "1e30"}}), "too long"},
        {group("Vague", 1), "velosity"},
        {group("Unseen", 1, {{"cinterval", "0"}}), "enemies/nothing"},
    };
    for (const auto& fault : faults) {
        BattleSetup setup = battleOf({onRoad(fault.group + group("A", 1))});
        setup.enemies +=
            enemyItem("Vague", "<velosity>fast</velosity>") + enemyItem("Unseen", "<image>enemies/nothing</image>");
        TestBattle game(setup);
        // The refused group costs neither an enemy nor a second: the A behind it comes as if it
        // were alone.
        EXPECT_EQ(paradeOf(game), "A.") << fault.group;
        EXPECT_TRUE(logWatch().takeErrors(fault.complaint)) << fault.group;
    }
}

TEST(Spawner, IsNotMadeForARoadThatTheLevelLacks) {
    TestBattle game({.waves = {sending(1, "Boat", "Sea") + sending(1, "Car", "Track") + sending(2)},
                     .adjust = [](LevelPlan& plan) { plan.roads.pop_back(); }});
    EXPECT_TRUE(logWatch().takeErrors("\"Sea\""));
    EXPECT_TRUE(logWatch().saw("\"Track\""));
    // The groups on the two roads that the level lacks fall away, and the last group is still sent
    // in full.
    EXPECT_EQ(paradeOf(game), "Car.Car.");
    EXPECT_EQ(game.level().CreatedUnitEnemyCount, 2);
}

TEST(Spawner, ADocumentThatTurnsOutBadAtItsEndLeavesNothingBehind) {
    TestBattle game;
    const std::size_t objects = world().objects().size();
    // The bad radius stands in the last wave. A loader that acted while it was still reading would
    // by then have made objects for the first wave and taken over the difficulty of 9.
    const std::string document = waveDocument({sending(1), onRoad(group("Car", 1, {{"radius", "wide"}}))});
    EXPECT_ANY_THROW(game.level().LoadWaveGenerators(replaceAll(document, "0.75", "9")));
    EXPECT_EQ(world().objects().size(), objects);
    EXPECT_EQ(Managers::dataLevel->Difficulty_Medium_Value, 0.75f);
}

}  // namespace
}  // namespace ember
