/*
 * Runs a small battle in each shipped language and brings up its bars, tower panels, shop,
 * options, end screens and service views in turn. Each test drives the game by clicks, keys or
 * direct calls, then names an object that must be on the screen; the fixture waits, makes sure of
 * it and hands the whole screen to expectLegible. Large figures are set beforehand, so that the
 * texts are tested near their longest.
 */
#include "content/legibility.h"
#include "core/service_keys.h"
#include "frontend/language_scene.h"
#include "scenes/services/achievements_view.h"
#include "scenes/services/advert_card.h"
#include "scenes/services/leaderboard_view.h"
#include "support/test_battle.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

// A file's name without its extension is the name of its language, and it serves as both the
// test's parameter and its label.
std::vector<std::string> shippedLanguages() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(SOURCE_FOLDER) / "assets/lang"))
        names.push_back(file.path().stem());
    std::ranges::sort(names);
    return names;
}

/// A battle of two waves in one language, with every display switched on.
class BattleLayout : public testing::TestWithParam<std::string> {
protected:
    // Static, because it is handed over while `game` is still being constructed.
    static void prepare(DataManager& data) {
        chooseLanguage(data, GetParam());
        data.UserData.DisplayFPS = data.UserData.GameLogReplay = true;
    }

    /// Lets the panels slide, and checks the whole screen once `path` is on it.
    void expectLegibleWith(std::string_view path) {
        SCOPED_TRACE(path);
        game.wait(0.5f);
        // A failed ASSERT leaves only this function, so the calling test goes on to its next view.
        ASSERT_TRUE(game.isShown(path));
        // Starts from the objects without a parent, so that no tree is handed over twice.
        for (const auto& object : world().objects())
            if (!object->parent()) expectLegible(*object);
    }

    void clearWave() {
        game.callWave();
        game.wait(2);
        game.killAll();
        game.wait(1);
    }

    // Must be declared before `level`, which is bound to a part of it. The two waves are what
    // HoldsAfterAWin clears.
    TestBattle game{{.waves = {sending(1), sending(1)}, .prepare = prepare}};
    EngineLevel& level = game.level();
};

TEST_P(BattleLayout, HoldsInTheBarsAndTheirMessages) {
    level.SetMoney(123456);
    level.SetHealth(120);
    // The fields are written directly, so UpdateUI_Wave has to be called to bring them into the
    // label.
    level.CurrentWave = level.AllWaves = 30;
    level.UpdateUI_Wave();
    game.click("Button_Pause");
    expectLegibleWith("Panel_FPS");

    for (const auto& [key, text] : game.data().Dictionary_Languages) {
        if (!key.starts_with("NEXT_WAVE_") && !key.starts_with("AIR_RAID_")) continue;
        level.SetLabelInfo_Wave(text);
        expectLegible(*level.label_Info_Wave);
    }
}

TEST_P(BattleLayout, HoldsInThePanelOfEveryTower) {
    // `x` grows before it is used, so the towers stand at -16, -12 and so on, four units apart.
    for (float x = -20; const std::string_view kind : EngineTower::towersByKey) {
        SCOPED_TRACE(kind);
        // The last stage that has an upgrade to offer has the longest figures.
        Tower& tower = game.build(std::string(kind), {x += 4, 5}, 4);
        tower.ReloadHellFireProgressBarValue = 1;
        Managers::engineTower->TowerButtonClickHandler(tower);
        // The check comes before the tap of Q, so the first round sees the panel as it opened.
        for (int mode = 0; mode < 5; ++mode) {
            expectLegibleWith("Button_Upgrade");
            game.tapKey(Key::Q);
        }
    }
}

TEST_P(BattleLayout, HoldsInTheShop) {
    game.data().AddCoins(123456);
    game.click("Button_Shop");
    expectLegibleWith("TabStore");
    game.click("Button_TabCoins");
    expectLegibleWith("TabGetCoins");
}

TEST_P(BattleLayout, HoldsInTheOptionsAndAfterALoss) {
    clearWave();
    game.click("Button_Options");
    expectLegibleWith("TesterButtons");
    game.click("Button_Resume");

    // Taking away exactly the health that is left brings on the defeat without any enemy.
    level.SubHealth(level.GetHealth());
    expectLegibleWith("Label_Defeat");
    expectLegibleWith("Button_LoadWave");
}

TEST_P(BattleLayout, HoldsAfterAWin) {
    clearWave();
    clearWave();
    game.wait(2);
    expectLegibleWith("Victory");
}

TEST_P(BattleLayout, HoldsInTheViewsOfTheServices) {
    const std::string board = lookUp(game.data().Dictionary_LeaderBoard, totalScoreKey);
    showLeaderboards({}, board);
    // The board is shown without scores and then with one of nine digits, as the two fill it
    // differently.
    expectLegibleWith("Scores/Empty");
    showLeaderboards({{board, {{.points = 123456789}}}}, board);
    expectLegibleWith("Rank_1");
    showAchievements({});
    expectLegibleWith("Achievements");
    showAdvertCard([](auto) {});
    game.wait(2);
    expectLegibleWith("Button_SkipAdvert");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, BattleLayout, testing::ValuesIn(shippedLanguages()),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace ember
