/*
 * Starts levels in a simulated game and checks what the player meets: labels, options, the limits
 * of the view, the source of the waves, and the way out when a level's own document is damaged.
 * TestBattle takes changes to the player's data through `prepare` and to the level plan through
 * `adjust`, while TestGame opens levels by name. Where a document is refused, the tests look both
 * at what the level does instead and at the logged error.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "engine/ui/ui.h"
#include "frontend/language_scene.h"
#include "scenes/battle/level_scene.h"
#include "support/http_server.h"
#include "support/test_battle.h"

namespace ember {
namespace {

using testing::ElementsAre;

TEST(LevelSetUp, ANewLevelStandsReadyBehindTheFirstWaveGate) {
    TestBattle game({.waves = {sending(1), sending(1)}});
    game.wait(3);

    EXPECT_EQ(game.textOf("Label_Health"), "Lives 20");
    EXPECT_EQ(game.textOf("Label_Money"), "$80");
    EXPECT_EQ(game.textOf("Label_Wave"), "Wave 1 / 2");
    EXPECT_TRUE(Managers::isGameWork_cached);
    // Game time runs while the level waits, but ticks do not: after 3 seconds the counter is still
    // 0, and it moves only once the first wave is called.
    EXPECT_EQ(game.level().GamePlayCounter, 0);
    EXPECT_EQ(game.level().CreatedUnitEnemyCount, 0);
    EXPECT_GT(game.level().GetElapsedGameTime(), 3);
    EXPECT_THAT(game.events("level_start"),
                ElementsAre(testing::EndsWith(
                    R"("Wave":1,"Difficulty":"hard","Health":20,"Money":80,"Coins":100,"Attempts":1})")));

    game.callWave();
    const int tick = game.level().GamePlayCounter;
    game.frames(50);
    EXPECT_EQ(game.level().GamePlayCounter, tick + 50);
}

TEST(LevelSetUp, TakesTheDifficultyFactorFromTheWaveDocument) {
    // The names are matched with their case: "Easy" is unknown and gets the factor 1. These
    // factors are exact in binary, so they can be compared as equal.
    for (const auto& [difficulty, factor] :
         {std::pair{"easy", 0.5f}, {"medium", 0.75f}, {"hard", 1.0f}, {"nightmare", 2.0f}, {"Easy", 1.0f}}) {
        const TestBattle game({.difficulty = difficulty});
        EXPECT_EQ(game.level().CurrentlevelDifficultyValue, factor) << difficulty;
    }
}

TEST(LevelSetUp, AppliesThePlayersOptions) {
    TestBattle game({.prepare = [](DataManager& data) {
        data.UserData.GameSpeed = 3.7f;
        data.UserData.Enable60FPS = false;
        data.UserData.MaxScale = true;
        data.UserData.FontShadow = false;
        store().setInt("panel_options_number", 2);
        store().setInt("panel_show_path", 1);
    }});

    // The slider takes whole steps: 3.7 is cut to 3, not rounded to 4.
    EXPECT_EQ(game.level().SliderSpeed->value(), 3);
    EXPECT_EQ(gameTime().targetFrameRate, 30);
    // MaxScale lets the view reach a half-height of 20, which at 16:9 is about 35.6 units to each
    // side of a map that ends at 32.
    EXPECT_TRUE(game.isShown("LineBlackLeft") && game.isShown("LineBlackRight"));
    EXPECT_FALSE(game.level().label_ExitGame->object().get<Shadow>().isEnabled());
    EXPECT_TRUE(game.level().PanelOptionsToggle[2]->isOn());
    EXPECT_TRUE(game.level().ShowPathToggle->isOn());
    EXPECT_FALSE(game.isShown("Panel_FPS"));
}

TEST(LevelSetUp, NothingBeyondTheMapShowsInAnyWindow) {
    TestBattle game({.machine = {.screenSize = {2520, 1080}}});
    for (const Vec2 window : {Vec2(2520, 1080), Vec2(1024, 768), Vec2(3440, 1440)}) {
        game.resize(window);
        game.frame();
        const Rect seen = game.level().CameraMain->view().area();
        // The farther of the two edges must still lie on the map, which reaches 32 units to each
        // side and 20 up and down; 0.001 is for rounding.
        EXPECT_LE(std::max(-seen.min.x, seen.max.x), 32.001f) << window.x;
        EXPECT_LE(std::max(-seen.min.y, seen.max.y), 20.001f) << window.x;
        game.drag(window / 2.0f, window * 0.8f);
    }
}

TEST(LevelSetUp, EveryShippedLevelSendsItsFirstWave) {
    TestGame game;
    for (const auto& [name, progress] : LevelProgress(game.data().Dictionary_LevelData)) {
        game.openLevel(name);
        game.click("Button_Wave");
        EXPECT_TRUE(game.waitUntil([&] { return game.level().LifeUnitEnemyCount > 0; })) << name;
    }
}

/// How many enemies the level's one wave brings when its document is at that address. Its own brings one.
int enemiesFrom(const std::string& address) {
    TestBattle game({.adjust = [&](LevelPlan& plan) { plan.waveAddress = address; }});
    EXPECT_EQ(game.level()._DictionaryWaveGeneratorList.size(), 3);
    game.callWave();
    game.wait(5);
    return game.level().CreatedUnitEnemyCount;
}

TEST(WaveDownload, ReplacesTheLevelsOwnDocument) {
    const HttpServer server({{"/waves.xml", {waveDocument({sending(3)})}}});
    EXPECT_EQ(enemiesFrom(server.addressOf("/waves.xml")), 3);
}

TEST(WaveDownload, FallsBackWhenItIsOfNoUse) {
    const std::string sound = waveDocument({sending(3)});
    // Each is refused for one thing: the status alone, since the body is good; an empty body;
    // markup that holds no waves; an end cut off by 20 characters; the same enemies listed twice
    // in a wave. The document on disk is good too, so only its kind of address can be the reason.
    const HttpServer server({{"/error", {sound, 500}},
                             {"/empty", {""}},
                             {"/page", {"<html><body>Sign in to use this network</body></html>"}},
                             {"/cut", {sound.substr(0, sound.size() - 20)}},
                             {"/twice", {waveDocument({sending(3) + sending(3)})}}});
    const TempFolder folder;
    writeFile(folder.path() / "waves.xml", sound);

    for (const std::string& address :
         {server.addressOf("/error"), server.addressOf("/empty"), server.addressOf("/page"), server.addressOf("/cut"),
          server.addressOf("/twice"), "file://" + (folder.path() / "waves.xml").string()}) {
        EXPECT_EQ(enemiesFrom(address), 1) << address;
        EXPECT_TRUE(logWatch().takeErrors("keeps its own waves")) << address;
    }
}

/// Opens the first level with one of its own documents cut short, and gives that document's file.
std::string openWithDamaged(TestGame& game, TextAsset LevelPlan::*document) {
    LevelPlan plan = readLevelPlan("levels/level-01");
    const TextAsset shipped = plan.*document;
    // Name and path stay those of the shipped file, as the notice has to name it; only the text
    // ends after 100 characters.
    plan.*document = {shipped.name(), shipped.text().substr(0, 100), shipped.path()};
    world().replaceScene("Level 01", {[plan] { buildLevel(plan); }});
    game.data().UserData.CurrentLevelName = "Level 01";
    game.openScene("Level 01");
    return shipped.path();
}

bool returnsToTheMap(TestGame& game, float seconds) {
    // LevelScene is the map of levels, not a level. The wait runs the game, so a false result also
    // means that those seconds have passed.
    return game.waitUntil([] { return world().activeScene() == "LevelScene"; }, seconds);
}

TEST(LevelSetUp, ALevelWhoseOwnDocumentCannotBeReadSaysWhichAndGoesBackToTheMap) {
    for (TextAsset LevelPlan::*document : {&LevelPlan::waves, &LevelPlan::coefficients}) {
        TestGame game;
        const std::string file = openWithDamaged(game, document);
        SCOPED_TRACE(file);
        ASSERT_TRUE(game.waitUntil([&] { return game.isShown("Panel_Unreadable"); }, 10));
        EXPECT_THAT(game.textOf("Panel_Unreadable"), testing::HasSubstr(file));
        EXPECT_TRUE(logWatch().takeErrors(file));
        game.click("Button_LeaveUnreadable");
        EXPECT_TRUE(returnsToTheMap(game, 5));
    }

    // Left alone, the desktop draws a frame a second, longer than the engine lets a frame count. In any language, the
    // notice names the file as the disk does.
    TestGame unattended;
    chooseLanguage(unattended.data(), "Farsi");
    std::string file = openWithDamaged(unattended, &LevelPlan::waves);
    ASSERT_TRUE(unattended.waitUntil([&] { return unattended.isShown("Panel_Unreadable"); }, 10));
    std::u32string shown;
    // These are the letters as laid out, so a path turned round by the right-to-left text would
    // not be found.
    for (const auto& letter : unattended.level().label_Unreadable->layout().letters) shown += letter.character;
    std::erase(file, ' ');
    EXPECT_NE(shown.find(std::u32string(file.begin(), file.end())), shown.npos) << file;
    unattended.frameSeconds = 1;
    // The two waits bracket the limit: the notice still stands a second before it and is gone
    // within three seconds after. Time counted in shortened frames would run out too late.
    EXPECT_FALSE(returnsToTheMap(unattended, EngineLevel::UnreadableNoticeSeconds - 1));
    EXPECT_TRUE(returnsToTheMap(unattended, 4));
    EXPECT_TRUE(logWatch().takeErrors("waves.xml"));
}

}  // namespace
}  // namespace ember
