/*
 * Moves the map's camera by mouse, wheel, fingers and window size, and checks where it looks and
 * how much it sees; the last tests set off explosions and watch the camera and the game's speed.
 * The helpers work on Camera::main(), so a battle must stand before they are called. The size is
 * half the height seen, in world units: it ends at 10 close by and at 18 far off, or 20 with
 * MaxScale. The limits on the eye follow from a map that reaches 32 units to each side and 20 up
 * and down.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "level/camera/camera_effect_snake.h"
#include "support/test_battle.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

constexpr Vec2 middle{640, 360};

float& viewSize() {
    return Camera::main()->orthographicSize;
}

Vec2 eye() {
    return Camera::main()->object().position();
}

void lookAt(Vec2 point, float size) {
    Camera::main()->object().setPosition(point);
    viewSize() = size;
}

/// Two fingers that go from one distance apart to another, about `centre`.
void pinch(TestBattle& game, Vec2 centre, float from, float to) {
    const auto both = [&](TouchPhase phase, float spread) {
        input().feed(TouchChanged{0, phase, centre - Vec2(spread / 2, 0)});
        input().feed(TouchChanged{1, phase, centre + Vec2(spread / 2, 0)});
        game.frame();
    };
    both(TouchPhase::Began, from);
    // The size eases only while the fingers move.
    for (int tremor = 20; tremor >= 0; --tremor) both(TouchPhase::Moved, to + 0.001f * tremor);
    both(TouchPhase::Ended, to);
}

TEST(MapDrag, PansByPixelsThatCountForLessOnWideScreensAndStopsAtTheEdges) {
    for (const auto& [width, unitsPerPixel] : {std::pair{1600.0f, 0.03f}, {640.0f, 0.06f}}) {
        TestBattle game({.machine = {.screenSize = {width, width / 2}}});
        const Vec2 centre{width / 2, width / 4};
        lookAt({0, 0}, 10);
        game.press(centre);
        game.moveTo(centre + Vec2(50, -25));
        EXPECT_NEAR(distance(eye(), Vec2(-50, 25) * unitsPerPixel), 0, 1e-4f);
        game.moveTo(centre + Vec2(-5000, 5000));
        // At size 10 and twice as wide as high, the view reaches 20 units to each side and 10 up
        // and down, which leaves the eye 32 - 20 = 12 and 20 - 10 = 10.
        EXPECT_EQ(eye(), Vec2(12, -10));
    }
}

TEST(MapDrag, APressDeselectsTheTower) {
    TestBattle game;
    game.build("TOWER_MACHINE_GUN", {0, 5});
    game.clickAt(game.onScreen({0, 5}));
    game.wait(0.5f);
    ASSERT_TRUE(Managers::engineTower->selectedTower && Managers::engineTower->rightPanelIsEnable());
    game.press(game.onScreen({-10, 5}));
    EXPECT_FALSE(Managers::engineTower->selectedTower || Managers::engineTower->rightPanelIsEnable());
}

TEST(MapZoom, TheWheelZoomsTowardsTheCursorWithinTheLimits) {
    TestBattle game;
    lookAt({0, 0}, 16);
    game.turnWheel({960, 360}, 2);
    EXPECT_NEAR(viewSize(), 15, 1e-4f);
    // Two turns take the size from 16 to 15. The cursor is 320 pixels right of the middle, or 14.2
    // units, and the eye goes an eighth of that, 1.78; just keeping the point under the cursor
    // would take 0.89.
    EXPECT_NEAR(eye().x, 16.0f / 9, 1e-3f);

    for (int turn = 0; turn < 30; ++turn) game.turnWheel({1000, 500}, 3);
    EXPECT_NEAR(viewSize(), 10, 1e-3f);
    for (int turn = 0; turn < 30; ++turn) game.turnWheel({1000, 500}, -3);
    EXPECT_NEAR(viewSize(), 18, 1e-3f);
    // 18 * 16 / 9 is 32, the whole half-width of the map, so the eye has no room to either side.
    EXPECT_NEAR(eye().x, 0, 1e-2f);

    game.data().UserData.MaxScale = true;
    for (int turn = 0; turn < 30; ++turn) game.turnWheel({1000, 500}, -3);
    EXPECT_NEAR(viewSize(), 20, 1e-3f);
    EXPECT_EQ(eye().x, 0);
}

TEST(MapZoom, APinchHoldsThePointBetweenTheFingers) {
    TestBattle game;
    const Vec2 centre{800, 420};
    const Vec2 held = Camera::main()->screenToWorld(centre);
    const float before = viewSize();
    pinch(game, centre, 100, 150);
    EXPECT_NEAR(viewSize(), before / 1.5f, 0.01f);
    EXPECT_NEAR(distance(Camera::main()->screenToWorld(centre), held), 0, 0.02f);

    pinch(game, centre, 50, 400);
    EXPECT_NEAR(viewSize(), 10, 0.01f);
}

TEST(MapCamera, ComesBackAsItWasFromAnyShapeOfTheWindow) {
    TestBattle game;
    // Away from the centre, so that a camera merely put back to the middle would fail.
    game.turnWheel(game.onScreen({12, -6}), 0.5f);
    game.wait(0.5f);
    const float size = viewSize();
    const Vec2 place = eye();
    ASSERT_NE(place, Vec2(0));
    for (const Vec2 window : {Vec2(1280, 1), Vec2(1, 720), Vec2(3840, 400), Vec2(640, 2160)}) {
        SCOPED_TRACE(window.x);
        game.resize(window);
        game.wait(0.5f);
        game.resize({1280, 720});
        game.wait(0.5f);
        EXPECT_FLOAT_EQ(viewSize(), size);
        EXPECT_EQ(eye(), place);
    }
    // What the player does in a narrow window is the view that stays.
    game.resize({960, 720});
    game.frame();
    lookAt({4, 2}, 12);
    game.frame();
    game.resize({1280, 720});
    game.frame();
    // At 16:9 size 12 sees 21.3 units to each side, so x = 4 is within the limit of 10.7 and comes
    // back unchanged.
    EXPECT_EQ(eye(), Vec2(4, 2));
    EXPECT_FLOAT_EQ(viewSize(), 12);
}

TEST(MapCamera, MovesWhilePausedButNotUnderTheOptionsAndDoesNotZoomWhileAiming) {
    const struct {
        bool EngineLevel::*state;
        bool pans, zooms;
    } cases[] = {{&EngineLevel::isPause, true, true},
                 {&EngineLevel::isOptions, false, false},
                 {&EngineLevel::isGameOver, false, false},
                 {&EngineLevel::isAirStrikeInit, true, false}};
    for (const auto& [state, pans, zooms] : cases) {
        TestBattle game;
        game.level().*state = true;
        // Size 12 leaves room both to pan and to zoom, so a view that stays was held by the flag.
        lookAt({0, 0}, 12);
        game.drag(middle, middle + 100.0f);
        EXPECT_EQ(eye() != Vec2(0), pans);
        game.turnWheel(middle, 1);
        EXPECT_EQ(viewSize() != 12, zooms);
    }
}

TestBattle battleWith(LevelPlan::CameraEffect effect) {
    return TestBattle({.adjust = [=](LevelPlan& plan) { plan.cameraEffect = effect; }});
}

void explode(TestBattle& game, int count) {
    for (int i = 0; i < count; ++i) game.level().cameraEffectSnake->AddExplosionForSnake();
}

bool slowsDown(TestBattle& game) {
    return game.waitUntil([] { return gameTime().scale == 0.5f; }, 1.2f);
}

TEST(CameraEffect, ThreeExplosionsInASecondSlowTheGameForTwoOfItsSeconds) {
    TestBattle game = battleWith(LevelPlan::CameraEffect::Slow);
    game.click("Button_Speed");
    explode(game, 2);
    EXPECT_FALSE(slowsDown(game));
    explode(game, 3);
    ASSERT_TRUE(slowsDown(game));
    // Two game seconds at half speed take 4 real ones: after 3.8 it is still slow, after 4.1 the
    // player's speed of 2 is back.
    game.wait(3.8f);
    EXPECT_EQ(gameTime().scale, 0.5f);
    game.wait(0.3f);
    EXPECT_EQ(gameTime().scale, 2);

    explode(game, 3);
    ASSERT_TRUE(slowsDown(game));
    // The click changes the speed from 2 to 1 during the effect, which must not put the 2 back at
    // its end.
    game.click("Button_Speed");
    game.wait(3);
    EXPECT_EQ(gameTime().scale, 1);

    game.frameSeconds = 0.05f;
    game.wait(2);
    explode(game, 3);
    EXPECT_FALSE(slowsDown(game));
}

TEST(CameraEffect, NeverRestartsAGameThatIsPausedJustAsItsSecondEnds) {
    TestBattle game = battleWith(LevelPlan::CameraEffect::Slow);
    // At this speed every frame ends a second.
    gameTime().scale = 60;
    game.frames(5);
    explode(game, 3);
    // Posted rather than called, so that the pause falls inside a frame with the explosions
    // already counted; the effect must then leave the 0.
    world().post([&] { game.level().ButtonClick_PAUSE(); });
    game.frames(3);
    EXPECT_EQ(gameTime().scale, 0);
}

TEST(CameraEffect, AShakeStaysOnTheMapAndReturns) {
    TestBattle game = battleWith(LevelPlan::CameraEffect::ShakeOrSlow);
    // At size 10 the eye can go no higher than 10, so an upward shake from here would leave the
    // map.
    const Vec2 home{0, 10};
    lookAt(home, 10);
    ASSERT_TRUE(game.waitUntil(
        [&] {
            explode(game, 1);
            return eye() != home;
        },
        100));
    // The frame that ended the wait was the first one away, hence the start from 1; the frame
    // after the last point is back at home exactly.
    for (int frame = 1; frame < CameraEffectSnake::COUNT_POINTS_FOR_SNAKE; ++frame) {
        game.frame();
        EXPECT_NE(eye(), home);
        EXPECT_LE(eye().y, 10);
    }
    game.frame();
    EXPECT_EQ(eye(), home);
}

}  // namespace
}  // namespace ember
