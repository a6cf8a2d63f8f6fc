/*
 * Tests TestEngine itself: that its profile is fresh and removed afterwards, that its time is
 * virtual, that clicks pass through hit testing and that screenshots show what was drawn. Free
 * functions such as store() and gameTime() reach the engine that is alive at the moment, so the
 * tests keep one at a time.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "support/test_engine.h"
#include "support/throws.h"

namespace ember {
namespace {

// The harness that every other test stands on: if it lied, they would all pass for nothing.

TEST(Harness, EachGameHasAFreshProfileThatIsThrownAway) {
    std::filesystem::path profile;
    {
        TestEngine game;
        profile = game.profile();
        EXPECT_TRUE(std::filesystem::exists(profile / "store.db"));
        EXPECT_TRUE(store().keys().empty());
        store().setInt("played", 1);
        // Writes the value out, so that it would turn up in the next game if the profile were
        // shared.
        store().flush();
    }
    EXPECT_FALSE(std::filesystem::exists(profile));
    const TestEngine next;
    EXPECT_FALSE(store().has("played"));
}

TEST(Harness, TheClockIsVirtualAndRunsAsFastAsTheGameComputes) {
    TestEngine game;
    const auto wallStart = gameTime().wallClock();
    const auto realStart = std::chrono::steady_clock::now();
    game.wait(600);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(10));
    EXPECT_NEAR(gameTime().realNow(), 600, 0.01f);
    // 600 s in steps of 0.02 s make 30,000 frames.
    EXPECT_EQ(gameTime().frameCount(), 30'000u);
    const auto wallSeconds = [&] { return std::chrono::duration<double>(gameTime().wallClock() - wallStart).count(); };
    EXPECT_NEAR(wallSeconds(), 600, 0.01);

    // Moves the date alone: the wall clock gains 86,400 s while the game's own time stays at 600.
    game.skipWallClock(std::chrono::hours(24));
    EXPECT_NEAR(wallSeconds(), 600 + 86400, 0.01);
    EXPECT_NEAR(gameTime().realNow(), 600, 0.01f) << "skipping the date runs no frame";
}

TEST(Harness, AClickGoesThroughHitTestingAndCannotReachACoveredButton) {
    TestEngine game;
    Object& canvas = createCanvas("Canvas");
    int clicks = 0;
    Object& button = addRect(canvas, "Button_Play", Layout::centred({200, 80}));
    button.add<Image>().raycastTarget = true;
    button.add<Button>().onClick = [&] { ++clicks; };
    game.click("Button_Play");
    EXPECT_EQ(clicks, 1);

    // Added after the button and filling the canvas, it lies on top and takes the hit.
    addRect(canvas, "Curtain", Layout::fill()).add<Image>().raycastTarget = true;
    EXPECT_FALSE(game.isReachable(button));
    // The error names what was hit instead; for a button that does not exist, it names the button
    // sought.
    EXPECT_THAT([&] { game.click("Button_Play"); }, throwsWith("hits Curtain"));
    EXPECT_THAT([&] { game.click("Button_Quit"); }, throwsWith("Button_Quit"));
    EXPECT_EQ(clicks, 1);
}

TEST(Harness, AScreenshotIsThePictureAtTheWindowsSize) {
    TestEngine game;
    createObject("Camera").add<Camera>().background = Color::hex(0x336699);
    // Resized before the picture is taken, since the screenshot must follow the current size and
    // not the one at the start.
    game.resize({640, 360});
    const TempFolder folder;
    game.screenshot(folder / "shot.png");
    const Bitmap shot = Bitmap::load(folder / "shot.png");
    EXPECT_EQ(shot.width(), 640);
    EXPECT_EQ(shot.height(), 360);
    EXPECT_EQ(shot.at(320, 180), (Pixel{0x33, 0x66, 0x99, 255}));
}

}  // namespace
}  // namespace ember
