#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "engine/ui/label.h"
#include "level/saves/wave_keys.h"
#include "strikes/engine_strike.h"
#include "support/test_battle.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

using testing::ElementsAre;

WaveKeys keysOf(int wave) {
    return {TestBattle::levelName, wave};
}

void switchTesterModeOn(DataManager& data) {
    data.UserData.GameLog = data.UserData.GameReplay = data.UserData.GameLogReplay = true;
}

BattleSetup replaying(const std::string& log) {
    return {.waves = {sending(1), sending(1)}, .prepare = [log](DataManager& data) {
                switchTesterModeOn(data);
                data.Dictionary_TowerData["TOWER_MACHINE_GUN"]["Price"] = "30";
                data.Dictionary_TowerData["TOWER_TORNADO"]["Price"] = "21";
                data.WaveNumberLoadLevel = 1;
                data.SaveStoreRecord(keysOf(1).log, log);
            }};
}

void runToTick(TestBattle& game, int tick) {
    ASSERT_TRUE(game.waitUntil([&] { return game.level().GamePlayCounter >= tick; }, 600));
}

std::vector<float> towerColumns() {
    std::vector<float> columns;
    for (const Tower* tower : Managers::engineTower->towers()) columns.push_back(tower->VirtualPosition.x);
    return columns;
}

TEST(GameLog, ALineHasItsDocumentedFormAndReadsBackExactly) {
    const GameLogBase record{812, {"airstrike", "a \"b\""}, {0}, {{0.1f, -23.823456f}, {1e-7f, 3}}, {1 / 3.0f}};
    EXPECT_THAT(record.toLine(),
                testing::StartsWith(R"({"C":812,"S":["airstrike","a \"b\""],"I":[0],"V":[{"x":0.1,"y":-23.823456},)"));
    EXPECT_EQ(GameLogBase::fromLine(record.toLine()), record);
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
        game.click("Button_Pause");
        ASSERT_TRUE(game.waitUntil([&] { return game.level().CurrentWave == wave; }));
    }

    EXPECT_THAT(game.data().LoadStoreRecord("Log Level 01 hard Wave 001.txt", ""),
                testing::StartsWith(R"({"C":0,"S":["started","07.03.2024 12:00:00;"],"I":[],"V":[],"F":[]})"
                                    "\r\n"
                                    R"({"C":0,"S":["wave",""],"I":[],"V":[],"F":[]})"
                                    "\r\n"));
    EXPECT_EQ(game.data().LoadStoreRecord(keysOf(2).log, ""), "an earlier run");
}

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
    const std::size_t loaded = game.level().GameLogList.size();
    game.callWave();

    runToTick(game, 10);
    EXPECT_THAT(towerColumns(), ElementsAre());
    runToTick(game, 11);
    EXPECT_THAT(towerColumns(), ElementsAre(1, 5.5f));
    runToTick(game, 201);
    EXPECT_THAT(towerColumns(), ElementsAre(5.5f));
    EXPECT_EQ(game.level().CurrentWave, 1);
    EXPECT_EQ(game.level().GameLogList.size(), loaded + 1) << "only the player's own call is recorded";
}

TEST(Replay, SkipsAndReportsLinesThatAreOfNoUse) {
    for (const std::string line :
         {"rubbish", "[]", R"({"S":["wave",""]})", R"({"C":1.5,"S":["wave",""]})", R"({"C":5,"S":[]})",
          R"({"C":5,"S":["build","TOWER_LAZER"],"V":[]})", R"({"C":5,"S":["build"],"V":[{"x":1,"y":9}]})",
          R"({"C":5,"S":["build","TOWER_LAZER"],"V":[{"x":1e99,"y":9}]})",
          R"({"C":5,"S":["set priority","TOWER_LAZER"],"I":[],"V":[{"x":1,"y":9}]})"}) {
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
    EXPECT_THAT(towerColumns(), ElementsAre(1, 5.5f));
}

/// All that the player's actions have a hand in.
std::string stateOf(TestBattle& game) {
    const EngineLevel& level = game.level();
    std::string state = fmt::format("wave {} money {} stock", level.NextWave, level.GetMoney());
    for (const auto& [name, stock] : Managers::engineStrike->Dictionary_StrikeCreatedList)
        state += fmt::format(" {}", stock.size());
    for (const Tower* tower : Managers::engineTower->towers()) {
        state +=
            fmt::format("; {} at {} {} stage {} {} mode {} hell-fire {}", tower->UnitName, tower->VirtualPosition.x,
                        tower->VirtualPosition.y, tower->UpgradeStage, enumName(tower->status),
                        enumName(tower->typeSearchTarget), static_cast<int>(tower->StatusHellFire));
        for (const auto priority : tower->SearchTargetTypeList) state += fmt::format(" {}", enumName(priority));
    }
    return state;
}

/// Notes the state at the end of every fixed step.
struct Chronicle : Component {
    TestBattle* game = nullptr;
    std::map<int, std::string> states;

    static Chronicle& of(TestBattle& battle) {
        auto& chronicle = createObject("Chronicle").add<Chronicle>();
        chronicle.game = &battle;
        return chronicle;
    }

    void onStart() override { startRoutine(note()); }
    Routine note() {
        for (;;) {
            co_await nextFixedStep();
            if (!game->level().isFirstWave) states[game->level().GamePlayCounter] = stateOf(*game);
        }
    }
};

void shopAndStrike(TestBattle& game) {
    game.click("Button_Shop");
    game.wait(0.3f);
    for (const char* name :
         {"Panel_Shop/STRIKE_BOMBER", "Panel_Shop/STRIKE_NAPALM", "Button_TabCoins", "COINS_ADS", "Button_CloseShop"})
        game.click(name);
    game.wait(1);
    for (const char* strike : {"Panel_Strike/STRIKE_BOMBER", "Panel_Strike/STRIKE_NAPALM"}) {
        game.drag(game.centreOf(strike), game.onScreen({3.3f, 0.7f}));
        game.wait(1);
    }
}

void playEveryAction(TestBattle& game) {
    const auto buy = [&](const char* kind, Vec2 place) {
        game.drag(game.centreOf(fmt::format("Panel_Down_Towers/{}", kind)), game.onScreen(place));
        game.wait(2);
    };
    const auto command = [&](Vec2 place, const char* button) {
        if (!Managers::engineTower->rightPanelIsEnable()) game.clickAt(game.onScreen(place));
        game.wait(0.6f);
        game.click(button);
        game.wait(0.6f);
    };
    constexpr Vec2 gun{-20.123f, 4.321f}, laser{-10.7f, -5.3f};

    game.level().AddMoney(5000);
    game.callWave();
    buy("TOWER_MACHINE_GUN", gun);
    buy("TOWER_LAZER", laser);
    command(laser, "Button_Sale");
    for (int mode = 0; mode < 6; ++mode) {
        constexpr std::array buttons{"Button_Optimal", "Button_NearestTower", "Button_NearestPath", "Button_Strong",
                                     "Button_Weak"};
        command(gun, buttons.at(static_cast<std::size_t>(mode % 5)));
    }
    command(gun, "Button_Priority1");
    command(gun, "Button_Upgrade");
    shopAndStrike(game);
    game.callWave();
    ASSERT_TRUE(game.waitUntil([] { return Managers::engineTower->towers().front()->isHellFireReady(); }, 120));
    command(gun, "Button_HellFire");
}

TEST(Replay, ARecordedGameRepeatsTickForTick) {
    TestBattle game({.waves = std::vector(3, sending(1, "Snail")),
                     .enemies = enemyItem("Snail", "<chealth>100000</chealth><velosity>0.1</velosity>"),
                     .prepare = switchTesterModeOn});
    game.services().adverts.presenter = [](const auto& answer) { answer(AdvertOutcome::Finished); };
    game.data().AddCoins(1000);
    const int coins = game.data().GetCoins();
    const Ref<Chronicle> recording = Chronicle::of(game);
    playEveryAction(game);
    const auto recorded = recording->states;
    const int coinsLeft = game.data().GetCoins();
    const int weaponsLaunched = DataManager::NumberOfWeapon;
    game.level().SaveGameLog(TestBattle::levelName, 1);

    std::set<std::string> events;
    for (const std::string& line : game.level().GameLogList) events.insert(GameLogBase::fromLine(line).S.front());
    EXPECT_THAT(events, ElementsAre("airstrike", "build", "buy coins", "buy weapons", "hellfire", "sale",
                                    "set nearestpath", "set nearesttower", "set optimal", "set priority", "set strong",
                                    "set weak", "started", "upgrade", "wave"));

    game.data().AddCoins(coins - game.data().GetCoins());
    game.level().ButtonClick_GameLoadWave(1);
    game.waitForLevel();
    const Ref<Chronicle> replaying = Chronicle::of(game);
    game.click("Button_Pause");
    game.callWave();
    runToTick(game, recorded.rbegin()->first);

    EXPECT_EQ(game.data().GetCoins(), coinsLeft);
    EXPECT_GT(weaponsLaunched, 0);
    EXPECT_EQ(DataManager::NumberOfWeapon, weaponsLaunched);
    // The first tick has passed when the first wave is saved.
    for (const auto& [tick, state] : recorded | std::views::drop(1))
        ASSERT_EQ(replaying->states[tick], state) << "tick " << tick;
}

TEST(Replay, TheShippedWaveOfTheFirstLevelLoadsAndReplays) {
    TestGame game;
    switchTesterModeOn(game.data());
    game.openLevel("Level 01");
    game.level().ButtonClick_RestoreSaveReplay();
    game.level().ButtonClick_GameLoadWave(3);
    game.waitForLevel();
    EXPECT_EQ(game.level().CurrentWave, 3);
    EXPECT_EQ(towerColumns().size(), 3);

    game.click("Button_Pause");
    game.wait(10);
    EXPECT_EQ(towerColumns().size(), 4);
}

}  // namespace
}  // namespace ember
