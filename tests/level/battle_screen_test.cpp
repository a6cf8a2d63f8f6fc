/*
 * Plays the battle's screen through its buttons, keys and labels: pause, options and speed, the
 * bars that can be put away, and the figures shown. Pause and options are separate states that
 * both hold time at 0, so many tests open one over the other and close them in turn. What a test
 * needs in the settings or the store is put there by its prepare step, before the battle reads it.
 */
#include <gtest/gtest.h>

#include "engine/device/system_info.h"
#include "engine/storage/store.h"
#include "engine/text/culture.h"
#include "engine/ui/ui.h"
#include "support/test_battle.h"

namespace ember {
namespace {

/// Whether the wave button changes its look within a beat of its flicker.
bool flickers(TestBattle& game) {
    // The wait ends at the first different sprite, so a false answer means that the look held for
    // the whole 0.6 s.
    const Sprite before = game.level().buttonWave->image().shownSprite();
    return game.waitUntil([&] { return game.level().buttonWave->image().shownSprite() != before; }, 0.6f);
}

TEST(BattleScreen, TimeStandsStillUntilBothPauseAndOptionsAreOver) {
    TestBattle game;
    game.click("Button_Speed");
    EXPECT_EQ(gameTime().scale, 2);
    EXPECT_TRUE(flickers(game));

    game.click("Button_Pause");
    EXPECT_EQ(game.level().buttonPause2->image().shownSprite(), game.level().BUTTON_SPRITE_PAUSE_ON);
    game.click("Button_Options");
    EXPECT_FALSE(game.isShown("Label_Info_Wave"));
    game.click("Button_Resume");
    // Closing the options leaves the pause in force. The speed click must change only the speed to
    // come: time stays at 0 here, and runs at 1 instead of 2 once the pause ends.
    game.click("Button_Speed");
    EXPECT_EQ(gameTime().scale, 0);
    EXPECT_FALSE(Managers::isGameWork_cached);

    game.click("Button_Pause");
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_TRUE(Managers::isGameWork_cached);
    EXPECT_TRUE(flickers(game));

    // With the first wave called there is nothing left to flicker for, and the end of a pause must
    // not start it again.
    game.callWave();
    game.click("Button_Pause");
    game.click("Button_Pause");
    EXPECT_FALSE(flickers(game));
}

TEST(BattleScreen, APausedBattleStandsStillSoThatItsFramesNeedNoDrawing) {
    auto game = TestGame::inLevel("Level 01");
    EXPECT_GT(game.framesDrawnIn(1), 40) << "the arrows beckon towards the roads";
    game.click("Button_Pause");
    // Lets the changes made by the click itself settle, so that they are not counted below.
    game.wait(1);
    EXPECT_EQ(game.framesDrawnIn(3), 1);
    game.click("Button_Pause");
    EXPECT_GT(game.framesDrawnIn(1), 40);
}

TEST(BattleScreen, TheSpeedSliderSetsTheFastSpeed) {
    TestBattle game;
    game.click("Button_Speed");
    game.click("Button_Options");
    // The fast speed is already on, so the new value applies as soon as the options close, without
    // another click on the speed button. Until then time stands.
    game.drag(game.centreOf("Slider_Speed/Knob"), game.centreOf("Button_Resume"));
    EXPECT_EQ(gameTime().scale, 0);
    EXPECT_TRUE(game.data().ModifyUserData);

    game.click("Button_Resume");
    EXPECT_EQ(gameTime().scale, 5);
}

TEST(BattleScreen, TheBackKeyAndTheBackdropCloseWhatIsOnTop) {
    TestBattle game;
    for (const auto& back : std::initializer_list<std::function<void()>>{[&] { game.tapKey(Key::Escape); },
                                                                         [&] {
                                                                             game.clickAt({20, 360});
                                                                         }}) {
        // With nothing open, Escape opens the options. The load panel then lies over them, and
        // each step back must close one panel only, the upper one first.
        game.tapKey(Key::Escape);
        game.click("Button_LoadGame");
        back();
        EXPECT_FALSE(game.isShown("PanelGameLoadWave"));
        EXPECT_TRUE(game.isShown("Panel_Setting"));
        back();
        EXPECT_FALSE(game.isShown("Panel_Setting"));
    }
}

TEST(BattleScreen, LosingTheWindowOpensTheOptionsUnlessTimeAlreadyStands) {
    TestBattle game;
    game.click("Button_Pause");
    world().notifyPause(true);
    EXPECT_FALSE(game.level().isOptions);

    game.click("Button_Pause");
    world().notifyPause(true);
    // A second notice must not toggle the options shut.
    world().notifyPause(true);
    EXPECT_TRUE(game.level().isOptions);
}

TEST(BattleScreen, APauseShowsTheRoadsWhenThePlayerAsksForIt) {
    TestBattle game;
    const auto areRoadsShown = [&] { return game.level().PathListGround.front()->isActive(); };
    game.callWave();
    game.click("Button_Pause");
    EXPECT_FALSE(areRoadsShown());

    game.click("Button_Options");
    game.click("Toggle_ShowPath");
    EXPECT_TRUE(areRoadsShown());
    EXPECT_EQ(store().getInt("panel_show_path"), 1);

    game.click("Button_Resume");
    // The pause from before the options is still on, so this click ends it and hides the roads.
    // The next one begins a new pause, which shows them without the toggle being touched again.
    game.click("Button_Pause");
    EXPECT_FALSE(areRoadsShown());
    game.click("Button_Pause");
    EXPECT_TRUE(areRoadsShown());
}

/// The initials of the bars that are on the screen once they have stopped sliding.
std::string shownBars(TestBattle& game) {
    // A bar that is still sliding out is active and would be counted.
    game.wait(0.3f);
    std::string shown;
    for (const auto& [panel, initial] : {std::pair{Panel::TowerBar, 'W'},
                                         {Panel::StrikeBar, 'S'},
                                         {Panel::BottomBar, 'B'},
                                         {Panel::TopBar, 'T'},
                                         {Panel::OptionsBar, 'O'}})
        if (game.level().objectOf(panel).isActive()) shown += initial;
    return shown;
}

TEST(BattleScreen, EachHidingModeLeavesItsBars) {
    struct Case {
        int mode;
        bool slides;
        std::string_view putAway, whileAiming;
    };
    // The letters are those of shownBars: what the hide button leaves, and what hiding the bars
    // for aiming leaves. Sliding matters only in mode 1, where the options bar stays during aiming
    // if the bars slide, and goes if they do not.
    for (const Case& test : {Case{0, true, "BT", "BT"},
                             {0, false, "BT", "BT"},
                             {1, true, "STO", "O"},
                             {1, false, "STO", ""},
                             {2, true, "", ""},
                             {2, false, "", ""}}) {
        SCOPED_TRACE(fmt::format("mode {}, sliding {}", test.mode, test.slides));
        TestBattle game({.prepare = [&](DataManager& data) { data.UserData.EnableCanvasAnimate = test.slides; }});
        // Taken before anything moves. A bar that came back slightly off would drift further with
        // each hiding, so it is compared after two rounds.
        const Vec2 home = game.centreOf("Panel_Down/Button_Wave");
        game.click("Button_Options");
        game.click(fmt::format("Toggle_HideMode{}", test.mode));
        game.click("Button_Resume");
        EXPECT_EQ(store().getInt("panel_options_number"), test.mode);

        game.click("Button_HideMenu");
        EXPECT_EQ(shownBars(game), test.putAway);
        game.click("Button_HideMenu");
        EXPECT_EQ(shownBars(game), "WSBT");
        game.level().PanelWeaponHide(true);
        EXPECT_EQ(shownBars(game), test.whileAiming);
        game.level().PanelWeaponHide(false);
        EXPECT_EQ(shownBars(game), "WSBT");
        EXPECT_LT(distance(game.centreOf("Panel_Down/Button_Wave"), home), 0.01f);
    }
}

TEST(BattleScreen, TheOptionsBarHasWorkingTwinsOfTheButtons) {
    // Of the modes in the table above, only 1 shows the options bar once the others are put away.
    TestBattle game({.prepare = [](DataManager&) { store().setInt("panel_options_number", 1); }});
    game.click("Button_HideMenu");
    game.wait(0.3f);
    for (const char* button : {"Wave", "Speed", "Pause", "Options"})
        game.click(fmt::format("Panel_Down_Options/Button_{}", button));

    // Each twin leaves its own trace: the wave called, the high speed, the pause and the options.
    EXPECT_FALSE(game.level().isFirstWave);
    EXPECT_EQ(game.level().GameSpeedStatus, GAME_SPEED_STATUS::GAME_SPEED_HIGH);
    EXPECT_TRUE(game.level().isPause && game.level().isOptions);
}

TEST(BattleScreen, RightToLeftLabelsPutTheNumberFirst) {
    // Two waves make the numbers differ, which shows that the total comes before the current wave.
    TestBattle game(
        {.waves = {sending(1), sending(1)}, .prepare = [](DataManager& data) { data.isConvertLanguageText = true; }});
    EXPECT_EQ(game.textOf("Label_Health"), "20 Lives");
    EXPECT_EQ(game.textOf("Label_Wave"), "2 / 1 Wave");
}

TEST(BattleScreen, OnlyIncomeCountsTowardsTheMoneyTotal) {
    TestBattle game;
    // 80 - 30 + 5 leaves 55, while the total is 80 + 5: the starting money counts, and spending
    // takes nothing off.
    game.level().AddMoney(-30);
    game.level().AddMoney(5);
    EXPECT_EQ(game.textOf("Label_Money"), "$55");
    EXPECT_EQ(game.level().MoneyTotal, 85);
}

TEST(BattleScreen, MoneyLivesScoreAndCountsStopAtTheirLimits) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    TestBattle game({.prepare = [](DataManager& data) { data.UserData.NUNMER_OF_KILLED_ENEMY = most; }});
    EngineLevel& level = game.level();
    level.SetMoney(most - 5);
    // The sum would be 5 above what an int holds, and signed overflow is undefined, so the
    // addition has to stop at the limit.
    level.AddMoney(10);
    EXPECT_EQ(level.GetMoney(), most);
    EXPECT_EQ(level.MoneyTotal, most);
    EXPECT_EQ(game.textOf("Label_Money"), "$2147483647");

    level.SetHealth(most);
    level.AddHealth(1);
    level.HealthSpent = most - 1;
    // Five more on top of most - 1 would pass the limit too. The lives themselves just fall by 5.
    level.SubHealth(5);
    EXPECT_EQ(level.GetHealth(), most - 5);
    EXPECT_EQ(level.HealthSpent, most);

    // A saved wave may hold any of these.
    level.scores = most - 1;
    level.CountBoss = most;
    // The kill has to raise a score that is 1 short of the limit and a count that is already at
    // it.
    game.callWave();
    game.killAll();
    EXPECT_EQ(level.scores, most);
    EXPECT_EQ(game.data().UserData.NUNMER_OF_KILLED_ENEMY, most);

    // The lowest int has no positive counterpart, so even a change of sign would overflow. The
    // score must still end at its limit, and the count of victories must not wrap round to a
    // negative number.
    level.HealthSpent = least;
    store().setInt("GameVictory Level 1", most);
    level.LevelEnd();
    EXPECT_EQ(level.scores, most);
    EXPECT_EQ(store().getInt("GameVictory Level 1"), most);
}

TEST(BattleScreen, TheMoneyLabelStandsStillWhileTheMoneyIsBelowZero) {
    TestBattle game;
    // From $80, each amount added in turn, the money it leaves and what the label shows.
    const struct {
        int added, money;
        const char* shown;
    } rows[]{{-80, 0, "$0"}, {-20, -20, "$0"}, {30, 10, "$10"}, {-100, -90, "$10"}};
    // The rows share one battle, so their order matters. At -20 the label keeps $0, and at -90 it
    // keeps the $10 of the row before: it holds the last text and does not fall to zero.
    for (const auto& [added, money, shown] : rows) {
        SCOPED_TRACE(added);
        game.level().AddMoney(added);
        EXPECT_EQ(game.level().GetMoney(), money);
        EXPECT_EQ(game.textOf("Label_Money"), shown);
    }
}

TEST(BattleScreen, TheClockShowsTheTimeOfDay) {
    // It looks again after each 1.5 s of the battle's steps, the step in which the battle stops among them: a
    // recording tester's battle stops itself in the step that clears the field. While it stands, no step passes.
    const auto timeOfDay = [] { return shortTime(DateTime::now(), systemInfo().cultureName); };
    std::vector<std::uint64_t> stepsToTheNewTime;
    for (const bool isStopped : {false, true}) {
        SCOPED_TRACE(isStopped ? "stopped in a step" : "running");
        // With the log on the tester counts as recording, which is what makes the battle stop
        // itself below.
        TestBattle game({.prepare = [](DataManager& data) { data.UserData.GameLog = true; }});
        const std::uint64_t start = gameTime().stepCount();
        const std::string before = timeOfDay();
        EXPECT_EQ(game.textOf("Label_Time"), before);

        // 1 h 35 min changes the text on a 12-hour clock as well as on a 24-hour one.
        game.skipWallClock(std::chrono::minutes(95));
        EXPECT_NE(timeOfDay(), before);
        if (isStopped) {
            game.spawn();
            game.killAll();
            ASSERT_TRUE(game.level().isPause);
            // Twice the clock's interval, yet the old time stays, as no step passes.
            game.wait(3);
            EXPECT_EQ(game.textOf("Label_Time"), before);
            game.click("Button_Pause");
        }
        ASSERT_TRUE(game.waitUntil([&] { return game.textOf("Label_Time") == timeOfDay(); }, 1.5f));
        stepsToTheNewTime.push_back(gameTime().stepCount() - start);
    }
    // Equal counts show that the stopping step was counted and that the 3 s of standing added
    // nothing.
    EXPECT_EQ(stepsToTheNewTime[1], stepsToTheNewTime[0]);
}

TEST(BattleScreen, APauseResetsTheFrameRateDisplay) {
    TestBattle game({.prepare = [](DataManager& data) { data.UserData.DisplayFPS = true; }});
    // A power of two is exact in binary, so the rate comes out as 32 with no rounding to allow
    // for.
    game.frameSeconds = 1 / 32.0f;
    game.wait(3);
    EXPECT_EQ(game.level().label_FPS->text, "32");
    EXPECT_EQ(game.level().label_FPS_MIN->text, "32");

    // The pause must clear what was gathered, so that the figures after it start afresh.
    game.click("Button_Pause");
    EXPECT_EQ(game.level().label_FPS_AVG->text, "");
    EXPECT_EQ(game.data().FPS_MAX, 0);
}

}  // namespace
}  // namespace ember
