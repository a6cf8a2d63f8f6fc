/*
 * Checks that the player's actions are logged by tick and that replaying the log repeats the game.
 * A log is a text of JSON lines, each with a tick `C`, an action and its words in `S`, and numbers
 * and places in `I`, `V` and `F`; replaying() stores one under the key of wave 1, where the level
 * finds it. The longer tests play a battle while TickStates notes the state of each tick, then
 * expectEachWaveReplayed() loads saved waves and compares. There watch() has to come before the
 * first action and stop() before the replay, and the coins are read before any are spent.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <set>

#include "engine/ui/label.h"
#include "level/saves/wave_keys.h"
#include "strikes/engine_strike.h"
#include "strikes/kinds/air_strike.h"
#include "strikes/strike_base.h"
#include "strikes/strike_manager.h"
#include "support/test_battle.h"
#include "support/tick_states.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"
#include "towers/weapons/strike_weapon.h"

namespace ember {
namespace {

using testing::ElementsAre;

// `.log` names the record of the wave's log and `.save` that of the state from which the wave can
// be loaded.
WaveKeys keysOf(int wave) {
    return {TestBattle::levelName, wave};
}

BattleSetup replaying(const std::string& log) {
    // The log is captured by copy, since the caller's string may be gone when `prepare` runs.
    return {.waves = {sending(1), sending(1)}, .prepare = [log](DataManager& data) {
                switchTesterModeOn(data);
                data.Dictionary_TowerData["TOWER_MACHINE_GUN"]["Price"] = "30";
                // Two guns at 30 leave 20 of the 80 dollars, one short of this price.
                data.Dictionary_TowerData["TOWER_TORNADO"]["Price"] = "21";
                // Starts the level as a loaded wave 1, so that it takes the log stored under that
                // wave's key.
                data.WaveNumberLoadLevel = 1;
                data.SaveStoreRecord(keysOf(1).log, log);
            }};
}

void runToTick(TestBattle& game, int tick) {
    // At the usual frame time a frame makes one tick, so this stops on the very tick asked for. A
    // failure here ends only this helper, and the test goes on with its own checks.
    ASSERT_TRUE(game.waitUntil([&] { return game.level().GamePlayCounter >= tick; }, 600));
}

std::vector<float> towerColumns() {
    // The x alone tells which towers stand, as the tests that use it give each tower its own
    // column.
    std::vector<float> columns;
    for (const Tower* tower : Managers::engineTower->towers()) columns.push_back(tower->VirtualPosition.x);
    return columns;
}

TEST(GameLog, ALineHasItsDocumentedFormAndReadsBackExactly) {
    // Numbers have to come back bit for bit, or a replayed tower would stand elsewhere: 0.1f is
    // written as 0.1, and 1e-7 and a third have to survive as well.
    const GameLogBase record{812, {"airstrike", "a \"b\""}, {0}, {{0.1f, -23.823456f}, {1e-7f, 3}}, {1 / 3.0f}};
    EXPECT_THAT(record.toLine(),
                testing::StartsWith(R"({"C":812,"S":["airstrike","a \"b\""],"I":[0],"V":[{"x":0.1,"y":-23.823456},)"));
    EXPECT_EQ(GameLogBase::fromLine(record.toLine()), record);
    // Both kinds of line end are accepted, empty lines are dropped and leading blanks cut.
    EXPECT_THAT(GameLogText::split("a\r\n\r\n b\nc"), ElementsAre("a", "b", "c"));
}

TEST(GameLog, IsStoredWithEachSaveButNeverOverwritten) {
    TestBattle game({.waves = std::vector(3, sending(1)), .prepare = [](DataManager& data) {
                         data.UserData.GameLog = true;
                         data.SaveStoreRecord(keysOf(2).log, "an earlier run");
                     }});
    game.callWave();
    for (const int wave : {2, 3}) {
        ASSERT_TRUE(game.waitUntil([&] { return game.level().LifeUnitEnemyCount > 0; }));
        game.killAll();
        // With the field clear the level has paused, and the click lets it go on to the next wave.
        game.click("Button_Pause");
        ASSERT_TRUE(game.waitUntil([&] { return game.level().CurrentWave == wave; }));
    }

    EXPECT_THAT(game.data().LoadStoreRecord("Log Level 01 hard Wave 001.txt", ""),
                testing::StartsWith(R"({"C":0,"S":["started","07.03.2024 12:00:00;"],"I":[],"V":[],"F":[]})"
                                    "\r\n"
                                    R"({"C":0,"S":["wave",""],"I":[],"V":[],"F":[]})"
                                    "\r\n"));
    // `prepare` filled this record before the game reached wave 2, so the save left it as it was.
    EXPECT_EQ(game.data().LoadStoreRecord(keysOf(2).log, ""), "an earlier run");
}

// Numbers may take any JSON form: 1e1 is tick 10, and the sale's 1.0 and 1.5e1 name the gun at 1,
// 15. Of the four builds at tick 10 only the two guns succeed, as the tornado cannot be paid for
// and the last tower is unknown; the unknown action at tick 11 does nothing.
constexpr char handWritten[] = R"({"C":0,"S":["wave",""],"I":[],"V":[],"F":[]}
{"C":1e1,"S":["build","TOWER_MACHINE_GUN"],"I":[],"V":[{"x":1,"y":15}],"F":[]}
{"C":10,"S":["build","TOWER_MACHINE_GUN"],"I":[],"V":[{"x":5.5,"y":15}],"F":[]}
{"C":10,"S":["build","TOWER_TORNADO"],"I":[],"V":[{"x":9,"y":15}],"F":[]}
{"C":10,"S":["build","TOWER_OF_ANOTHER_GAME"],"I":[],"V":[{"x":13,"y":15}],"F":[]}
{"C":11,"S":["dance"],"I":[],"V":[],"F":[]}
{"C":200,"S":["sale","TOWER_MACHINE_GUN"],"I":[],"V":[{"x":1.0,"y":1.5e1}],"F":[]}
)";

TEST(Replay, AHandWrittenLogPlaysWhatIsPossibleAtItsTicks) {
    TestBattle game(replaying(handWritten));
    // The list may already hold lines before the first call, so only its growth is checked.
    const std::size_t loaded = game.level().GameLogList.size();
    game.callWave();

    // As the player's, the actions of a tick come after it, before the step that counts the next.
    runToTick(game, 10);
    EXPECT_THAT(towerColumns(), ElementsAre());
    runToTick(game, 11);
    EXPECT_THAT(towerColumns(), ElementsAre(1, 5.5f));
    runToTick(game, 200);
    EXPECT_THAT(towerColumns(), ElementsAre(1, 5.5f));
    runToTick(game, 201);
    EXPECT_THAT(towerColumns(), ElementsAre(5.5f));
    // The "wave" line of the log must not call a second wave on top of the player's.
    EXPECT_EQ(game.level().CurrentWave, 1);
    EXPECT_EQ(game.level().GameLogList.size(), loaded + 1) << "only the player's own call is recorded";
}

TEST(Replay, SkipsAndReportsLinesThatAreOfNoUse) {
    // In order: no JSON, no object, no tick, a tick that is not whole, no action, no place, no
    // tower name, a place too large for a float, and a priority without its number.
    for (const std::string line :
         {"rubbish", "[]", R"({"S":["wave",""]})", R"({"C":1.5,"S":["wave",""]})", R"({"C":5,"S":[]})",
          R"({"C":5,"S":["build","TOWER_LAZER"],"V":[]})", R"({"C":5,"S":["build"],"V":[{"x":1,"y":9}]})",
          R"({"C":5,"S":["build","TOWER_LAZER"],"V":[{"x":1e99,"y":9}]})",
          R"({"C":5,"S":["set priority","TOWER_LAZER"],"I":[],"V":[{"x":1,"y":9}]})"}) {
        // The bad line goes before the good ones, so a replay that gave up at it would build
        // nothing.
        TestBattle game(replaying(line + "\r\n" + handWritten));
        EXPECT_TRUE(logWatch().takeErrors("The replay skips")) << line;
        game.callWave();
        runToTick(game, 11);
        EXPECT_THAT(towerColumns(), ElementsAre(1, 5.5f)) << line;
    }
}

TEST(Replay, TheTestersSwitchHoldsItBack) {
    TestBattle game(replaying(handWritten));
    game.callWave();
    runToTick(game, 11);
    game.click("Button_Options");
    game.click("Button_GameReplay");
    EXPECT_FALSE(game.level().label_GameReplay->object().isActive());
    game.click("Button_Resume");
    runToTick(game, 201);
    // The sale logged for tick 200 was not carried out, so both guns still stand.
    EXPECT_THAT(towerColumns(), ElementsAre(1, 5.5f));
}

TEST(Replay, AHellFireStrikeActsOnTheTowersWhosePlacesItsLogHolds) {
    // Both places are 1.5 units from the strike's x of -2.5, so a fresh search finds both guns.
    constexpr Vec2 left{-4, 9}, right{-1, 9};
    const auto launchAt = [](std::string_view places) {
        // `F` takes the places as x, y, x, y in one flat list. The doubled braces come out of fmt
        // as single ones.
        return fmt::format(R"({{"C":0,"S":["wave",""],"I":[],"V":[],"F":[]}}
{{"C":5,"S":["airstrike","STRIKE_TOWER_HELLFIRE"],"I":[0],"V":[{{"x":-2.5,"y":9}}],"F":[{}]}})",
                           places);
    };
    // A log that does not tell, as an older one, has the strike search anew.
    for (const auto& [places, isLeftReady, isRightReady] :
         {std::tuple{"-4,9", true, false}, {"-1,9,-4,9", true, true}, {"", true, true}, {"7,7", false, false}}) {
        SCOPED_TRACE(places);
        TestBattle game(replaying(launchAt(places)));
        const Tower& first = game.build("TOWER_MACHINE_GUN", left, 1);
        const Tower& second = game.build("TOWER_MACHINE_GUN", right, 1);
        // The log launches the strike but does not buy it, so one has to be in stock.
        Managers::engineStrike->CreateStrike("STRIKE_TOWER_HELLFIRE");
        game.callWave();
        runToTick(game, 8);
        // Only a gun at a logged place is made ready: "-4,9" reaches the left one, the two pairs
        // reach both although the right one comes first, and "7,7" reaches none, since no tower
        // stands there.
        EXPECT_EQ(first.isHellFireReady(), isLeftReady);
        EXPECT_EQ(second.isHellFireReady(), isRightReady);
    }
}

TEST(Replay, AHellFireStrikeLogsThePlacesOfTheTowersThatItActsOn) {
    TestBattle game(replaying(""));
    game.build("TOWER_MACHINE_GUN", {-4, 9}, 1);
    Managers::engineStrike->CreateStrike("STRIKE_TOWER_HELLFIRE");
    game.callWave();
    game.wait(1);
    game.drag(game.centreOf("Panel_Strike/STRIKE_TOWER_HELLFIRE"), game.onScreen({-4, 9}));
    game.wait(0.1f);
    ASSERT_TRUE(Managers::engineTower->towers().front()->isHellFireReady());
    EXPECT_THAT(game.level().GameLogList.back(),
                testing::MatchesRegex(R"(.*"S":\["airstrike","STRIKE_TOWER_HELLFIRE"\].*"F":\[-4(\.0)?,9(\.0)?\]\})"));
}

/// A recording tester's level pauses whenever the field is clear; this one plays on at once.
bool playOnUntil(TestBattle& game, const std::function<bool()>& condition, float seconds) {
    return game.waitUntil(
        [&] {
            // The button toggles, so it is clicked only while the level is paused; otherwise it
            // would stop the game.
            if (game.level().isPause) game.click("Button_Pause");
            return condition();
        },
        seconds);
}

bool playToTheEnd(TestBattle& game) {
    // This is also true when the battle is lost, so a test that needs a win has to check
    // isLevelEnd itself.
    return playOnUntil(
        game, [&] { return game.level().isLevelEnd || game.level().isGameOver; }, 600);
}

void shopAndStrike(TestBattle& game) {
    game.click("Button_Shop");
    game.wait(0.3f);
    // The weapons and then the coins from an advert put both kinds of purchase into the log. The
    // advert needs a presenter that answers, which the test sets.
    for (const char* name :
         {"Panel_Shop/STRIKE_BOMBER", "Panel_Shop/STRIKE_NAPALM", "Button_TabCoins", "COINS_ADS", "Button_CloseShop"})
        game.click(name);
    game.wait(1);
    for (const char* strike : {"Panel_Strike/STRIKE_BOMBER", "Panel_Strike/STRIKE_NAPALM"}) {
        game.drag(game.centreOf(strike), game.onScreen({-6.3f, 0.7f}));
        game.wait(1);
    }
}

/// Every action that the log knows, in a battle of three waves where towers kill, shells fly and enemies get through.
void playEveryAction(TestBattle& game) {
    const auto buy = [&](const char* kind, Vec2 place) {
        game.drag(game.centreOf(fmt::format("Panel_Down_Towers/{}", kind)), game.onScreen(place));
        game.wait(2);
    };
    const auto command = [&](Vec2 place, const char* button) {
        // `place` counts only while no panel is open: an open one is taken to belong to the tower
        // meant. Commands to one tower therefore have to stand together, as those to `gun` do
        // after the sale of `spare`.
        if (!Managers::engineTower->rightPanelIsEnable()) game.clickAt(game.onScreen(place));
        game.wait(0.6f);
        game.click(button);
        game.wait(0.6f);
    };
    // The uneven digits make a log that rounds its places show as a difference in the replay.
    constexpr Vec2 gun{-20.123f, 4.321f}, laser{-10.7f, -5.3f}, spare{0, -5}, howitzer{8, 5};

    game.level().AddMoney(5000);
    buy("TOWER_MACHINE_GUN", gun);
    buy("TOWER_LAZER", laser);
    buy("TOWER_HOWITZER", howitzer);
    buy("TOWER_LAZER", spare);
    game.callWave();
    command(spare, "Button_Sale");
    // Six clicks go over five buttons: 5 % 5 is 0, so the gun returns to Optimal from Weak, which
    // is a change whatever mode it began with.
    for (int mode = 0; mode < 6; ++mode) {
        constexpr std::array buttons{"Button_Optimal", "Button_NearestTower", "Button_NearestPath", "Button_Strong",
                                     "Button_Weak"};
        command(gun, buttons.at(static_cast<std::size_t>(mode % 5)));
    }
    command(gun, "Button_Priority1");
    command(gun, "Button_Upgrade");
    shopAndStrike(game);
    // `gun` was bought first and so is front(). It fires once by hand before automatic fire is
    // switched on, to bring both actions into the log.
    ASSERT_TRUE(playOnUntil(
        game, [] { return Managers::engineTower->towers().front()->isHellFireReady(); }, 120));
    command(gun, "Button_HellFire");
    command(gun, "CheckBox_AutoHellFire");
    ASSERT_TRUE(playToTheEnd(game));
}

BattleSetup threeWavesOfTrucks() {
    return {.waves = std::vector(3, sending(30, "Truck")),
            .enemies = enemyItem("Truck", "<health>300</health><velosity>2.5</velosity>"),
            .prepare = [](DataManager& data) {
                // A short reload lets hell fire be used by hand and then automatically within one
                // battle.
                switchTesterModeOn(data);
                data.Dictionary_TowerData["TOWER_MACHINE_GUN"]["HellFireReload"] = "5";
            }};
}

/// Loads each of those saved waves with the whole log of the game, plays it to the end as the tester does, and expects
/// every tick from the save on as it was in the recording.
void expectEachWaveReplayed(TestBattle& game, const TickStates& recorded, int coinsAtTheStart,
                            std::initializer_list<int> waves) {
    // Taken before the first load, which replaces the level and its list.
    const std::string wholeLog = GameLogText::join(game.level().GameLogList);
    for (const int wave : waves) {
        // A log once stored is never overwritten, so the one from the recording has to go first.
        game.data().DeleteStoreRecord(keysOf(wave).log);
        game.data().SaveStoreRecord(keysOf(wave).log, wholeLog);
    }
    for (const int wave : waves) {
        SCOPED_TRACE(fmt::format("from wave {}", wave));
        game.level().ButtonClick_GameLoadWave(wave);
        game.waitForLevel();
        const int savedTick = game.level().GamePlayCounter;
        // Coins belong to the player and do not go back with the wave, so the difference to what
        // they were at the saved tick is added, negative if more are held now. At tick 0 the
        // recorded value might already include later shopping, so the count from before the game
        // is used.
        game.data().AddCoins((savedTick == 0 ? coinsAtTheStart : recorded.coins.at(savedTick)) -
                             game.data().GetCoins());
        TickStates replaying;
        replaying.watch();
        // A loaded level stands paused, and the first wave waits for the player's call besides.
        game.click("Button_Pause");
        if (game.level().isFirstWave) game.callWave();
        ASSERT_TRUE(playToTheEnd(game));

        EXPECT_EQ(replaying.states.begin()->first, savedTick);
        for (const auto& [tick, state] : recorded.states)
            if (tick >= savedTick) {
                // A tick that the replay never reached is made here as an empty state, and so
                // shows as a difference at that tick.
                ASSERT_EQ(firstDifference(replaying.states[tick], state), "") << "tick " << tick;
            }
        // The recording has one state for each tick from 0. With 1000 of them and a save at tick
        // 400, the replay must have 600; more would mean that it ran on past the recorded end.
        EXPECT_EQ(replaying.states.size(), recorded.states.size() - static_cast<std::size_t>(savedTick));
        TickStates::stop();
    }
}

TEST(Replay, FromEachSavedWaveTheRecordedGameRepeatsTickForTick) {
    TestBattle game(threeWavesOfTrucks());
    // The advert counts as watched at once, so that the shop's coins arrive without a wait.
    game.services().adverts.presenter = [](const auto& answer) { answer(AdvertOutcome::Finished); };
    game.data().AddCoins(1000);
    const int coinsAtTheStart = game.data().GetCoins();
    TickStates recorded;
    recorded.watch();
    playEveryAction(game);
    TickStates::stop();

    std::set<std::string> events;
    // `S` begins with the name of the action; its other words are left out of the set.
    for (const std::string& line : game.level().GameLogList) events.insert(GameLogBase::fromLine(line).S.front());
    EXPECT_THAT(events, testing::IsSupersetOf({"airstrike", "autohellfire", "build", "buy coins", "buy weapons",
                                               "hellfire", "sale", "set nearestpath", "set nearesttower", "set optimal",
                                               "set priority", "set strong", "set weak", "upgrade", "wave"}));
    const EngineLevel& level = game.level();
    EXPECT_TRUE(level.isLevelEnd);
    EXPECT_LT(level.GetHealth(), 20) << "some got through";
    EXPECT_GT(level.DestroyUnitEnemyCount, 6) << "and many did not";

    // Wave 1 is replayed from tick 0, wave 2 from a save in mid-battle.
    expectEachWaveReplayed(game, recorded, coinsAtTheStart, {1, 2});
}

/// Buys the strikes in the order given, and launches them in that of `launches`, `gap` seconds apart. The wave ends,
/// and the next is saved, while all are still in the air.
void playStrikesInTheAir(TestBattle& game, const std::vector<const char*>& bought,
                         const std::vector<const char*>& launches, float gap) {
    game.callWave();
    // An enemy has to be out before killAll() can clear the field.
    ASSERT_TRUE(game.waitUntil([&] { return game.level().LifeUnitEnemyCount > 0; }));
    game.click("Button_Shop");
    game.wait(0.3f);
    for (const char* strike : bought) game.click(fmt::format("Panel_Shop/{}", strike));
    game.click("Button_CloseShop");
    game.wait(1);
    for (const char* strike : launches) {
        game.drag(game.centreOf(fmt::format("Panel_Strike/{}", strike)), game.onScreen({-6.3f, 0.7f}));
        game.wait(gap);
    }
    game.killAll();
    ASSERT_TRUE(playToTheEnd(game));
}

BattleSetup trucksAfterOne() {
    BattleSetup setup = threeWavesOfTrucks();
    // The single truck makes killAll() end the first wave at once; with more still to come, the
    // strikes would land before the next wave is saved.
    setup.waves = {sending(1, "Truck"), sending(8, "Truck"), sending(8, "Truck")};
    return setup;
}

TEST(Replay, WhatTheStrikesHaveInTheAirWhenAWaveIsSavedGoesOnAsInTheRecordedGame) {
    TestBattle game(trucksAfterOne());
    game.data().AddCoins(1000);
    const int coinsAtTheStart = game.data().GetCoins();
    TickStates recorded;
    recorded.watch();
    const std::vector strikes{"STRIKE_BOMBER", "STRIKE_NAPALM", "STRIKE_MINE", "STRIKE_FIREBALL"};
    // The bombers are not yet over their target.
    playStrikesInTheAir(game, strikes, strikes, 0.1f);
    TickStates::stop();

    // This is the save made between the waves, read only after the battle has ended.
    const std::string saved = game.data().LoadStoreRecord(keysOf(2).save, "");
    // The bombers on their way, the mines and fire-balls still being released, and those released.
    for (const char* element :
         {R"(<flight name="STRIKE_BOMBER" UpgradeLevel="0" [^>]*stage="0")", R"(<flight name="STRIKE_NAPALM")",
          R"(<flight name="STRIKE_MINE" UpgradeLevel="0" [^>]*stage="1")", R"(<flight name="STRIKE_FIREBALL")",
          R"(<weapon strike="STRIKE_MINE")", R"(<weapon strike="STRIKE_FIREBALL")"})
        EXPECT_THAT(saved, testing::ContainsRegex(element));
    EXPECT_LT(game.level().GetHealth(), 20) << "some got through";

    expectEachWaveReplayed(game, recorded, coinsAtTheStart, {2});
}

TEST(Replay, ATowerStillBeingBuiltWhenTheWaveIsCalledGoesOnFromWhereItsBuildStood) {
    // Steps of the build left when the first wave is called, and then when the second is.
    for (const int stepsLeft : {0, 1, 2, 10}) {
        SCOPED_TRACE(fmt::format("{} steps left", stepsLeft));
        BattleSetup setup = threeWavesOfTrucks();
        setup.waves = {sending(1, "Truck"), sending(1, "Truck")};
        TestBattle game(setup);
        const int coinsAtTheStart = game.data().GetCoins();
        TickStates recorded;
        recorded.watch();
        game.drag(game.centreOf("Panel_Down_Towers/TOWER_MACHINE_GUN"), game.onScreen({-10, 4}));
        const Tower& gun = *Managers::engineTower->towers().front();
        // Stops at the first frame with no more than that many steps left, and 1e-4 takes up the
        // rounding of the repeated subtraction. For 0 the status has to be END, as a build can
        // have no time left and still be in PROCESS.
        ASSERT_TRUE(game.waitUntil([&] {
            return gun.StatusUpgrade == (stepsLeft ? UPGRADE_STATUS::PROCESS : UPGRADE_STATUS::END) &&
                   gun.UpgradeTimeLeft <= static_cast<float>(stepsLeft) * GameTime::fixedStep + 1e-4f;
        }));
        game.callWave();
        ASSERT_TRUE(playToTheEnd(game));
        TickStates::stop();

        expectEachWaveReplayed(game, recorded, coinsAtTheStart, {1});
    }
}

TEST(Replay, ATurretStillTurningAfterATargetThatGetsPastTheBaseLetsGoOfItAtOnce) {
    BattleSetup setup = threeWavesOfTrucks();
    setup.waves = {sending(1, "Truck"), sending(1, "Truck")};
    // Faster than the turret turns, close by.
    setup.enemies = enemyItem("Truck", "<health>100000</health><velosity>10</velosity>");
    TestBattle game(setup);
    const int coinsAtTheStart = game.data().GetCoins();
    TickStates recorded;
    recorded.watch();
    // Off the screen, and so put there by hand; the save of the second wave holds it.
    game.build("TOWER_MACHINE_GUN", {29, 2.2f});
    game.callWave();
    ASSERT_TRUE(playOnUntil(
        game, [&] { return game.level().CurrentWave == 2; }, 120));
    // At 100000 health the truck is not shot down; it costs one of the 20 lives and leaves the
    // field clear, so wave 2 is saved with the turret as it then stood.
    EXPECT_EQ(game.level().GetHealth(), 19) << "the truck got through";
    ASSERT_TRUE(playToTheEnd(game));
    TickStates::stop();

    expectEachWaveReplayed(game, recorded, coinsAtTheStart, {2});
}

TEST(Replay, StrikesLaunchedInAnotherOrderThanTheyWereBoughtGoOnInTheOrderOfTheirLaunches) {
    const std::vector<const char*> bought{"STRIKE_MINE", "STRIKE_FIREBALL", "STRIKE_NAPALM"};
    const std::vector<const char*> reversed(bought.rbegin(), bought.rend());
    // Six games: each gap with the order of purchase and with its reverse, from launches hardly
    // more than a frame apart to a quarter of a second. If a loaded wave took the strikes in the
    // order of the stock, the reversed ones would differ.
    for (const float gap : {0.02f, 0.1f, 0.26f})
        for (const auto& launches : {bought, reversed}) {
            SCOPED_TRACE(fmt::format("{} {} s apart", fmt::join(launches, ", "), gap));
            TestBattle game(trucksAfterOne());
            game.data().AddCoins(1000);
            const int coinsAtTheStart = game.data().GetCoins();
            TickStates recorded;
            recorded.watch();
            playStrikesInTheAir(game, bought, launches, gap);
            TickStates::stop();
            expectEachWaveReplayed(game, recorded, coinsAtTheStart, {2});
        }
}

/// The axis on which each bomb of the bombers weaves, by its number, as it was when it first fell.
struct BombWeaves {
    std::map<int, std::pair<float, float>> weaves;

    // It may be called each frame: try_emplace leaves a bomb already noted as it is, so later
    // changes of its vector do not count.
    void look() {
        for (const auto& object : world().objects())
            if (const auto* bomb = object->find<StrikeWeapon>(); bomb && bomb->strikeName == "STRIKE_BOMBER")
                weaves.try_emplace(bomb->numberMissle, bomb->offsetMissleVector.x, bomb->offsetMissleVector.y);
    }
};

TEST(Replay, ABomberSavedPartWayThroughItsDropsGoesOnWithThem) {
    // After one or three bombs the next mirrors one that fell before the save, so its weave has to
    // be saved as well; after two a new pair begins.
    for (const int dropped : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("{} dropped", dropped));
        TestBattle game(trucksAfterOne());
        game.data().AddCoins(1000);
        game.callWave();
        ASSERT_TRUE(game.waitUntil([&] { return game.level().LifeUnitEnemyCount > 0; }));
        game.click("Button_Shop");
        game.wait(0.3f);
        game.click("Panel_Shop/STRIKE_BOMBER");
        game.click("Button_CloseShop");
        game.wait(1);
        game.drag(game.centreOf("Panel_Strike/STRIKE_BOMBER"), game.onScreen({-6.3f, 0.7f}));
        BombWeaves recorded;
        ASSERT_TRUE(game.waitUntil([&] {
            for (const auto& object : world().objects())
                if (const auto* bomber = object->find<AirStrike>(); bomber && bomber->aircraft->dropped == dropped)
                    return true;
            return false;
        }));
        // Clearing the field at this moment makes the save of wave 2 catch the bomber between two
        // drops.
        game.killAll();
        ASSERT_TRUE(playOnUntil(
            game, [&] { return recorded.look(), recorded.weaves.contains(5); }, 30));
        EXPECT_THAT(game.data().LoadStoreRecord(keysOf(2).save, ""),
                    testing::ContainsRegex(fmt::format(R"(<flight name="STRIKE_BOMBER" [^>]*dropped="{}")", dropped)));

        // Every second bomb mirrors the weave of the one before, also across the save.
        game.level().ButtonClick_GameLoadWave(2);
        game.waitForLevel();
        game.click("Button_Pause");
        BombWeaves replayed;
        ASSERT_TRUE(playOnUntil(
            game, [&] { return replayed.look(), replayed.weaves.contains(5); }, 30));
        // Bombs still falling when the wave was saved are compared as well as those dropped after
        // the load. A number that the recording never saw makes at() throw, which fails the test
        // too.
        for (const auto& [number, weave] : replayed.weaves) EXPECT_EQ(weave, recorded.weaves.at(number)) << number;
    }
}

TEST(Replay, TheShippedWaveOfTheFirstLevelLoadsAndReplays) {
    TestGame game;
    switchTesterModeOn(game.data());
    game.openLevel("Level 01");
    game.level().ButtonClick_RestoreSaveReplay();
    // The save comes from the restored records, not from play, so the wave can be loaded though
    // this game never reached it.
    game.level().ButtonClick_GameLoadWave(3);
    game.waitForLevel();
    EXPECT_EQ(game.level().CurrentWave, 3);
    EXPECT_EQ(towerColumns().size(), 3);

    game.click("Button_Pause");
    // The fourth tower is not in the save: the log builds it within these ten seconds.
    game.wait(10);
    EXPECT_EQ(towerColumns().size(), 4);
}

}  // namespace
}  // namespace ember
