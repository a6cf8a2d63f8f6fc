#include "level/camera/camera_effect_snake.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "level/camera/map_view.h"
#include "level/engine_level.h"

namespace ember {
namespace {

constexpr int lowestFrameRate = 25;

/// Waits that much game time, of which the present frame is the first part.
Routine countDown(float seconds) {
    do {
        seconds -= gameTime().delta();
        co_await nextFrame();
    } while (seconds > 0);
}

Routine slowDown() {
    constexpr float slowScale = 0.5f;
    const float usualScale = std::exchange(gameTime().scale, slowScale);
    co_await countDown(2);
    // Whoever has set another speed meanwhile keeps it.
    if (gameTime().scale == slowScale) gameTime().scale = usualScale;
}

}  // namespace

void CameraEffectSnake::onStart() {
    startRoutine(UpdateSnake());
}

Routine CameraEffectSnake::UpdateSnake() {
    co_await untilLevelHasStarted();
    CameraMain = Managers::engineLevel->CameraMain;

    while (true) {
        co_await countDown(1);
        // The second may end in the very frame in which the game is stopped, and half speed would start it again.
        const bool mayPlay = gameTime().scale > 0 && Managers::dataManager->FPS >= lowestFrameRate;
        if (mayPlay && accumExplosionsPerSeconds >= MIN_COUNT_EXPLOSIONS_FOR_SNAKE) {
            Routine effect = gfxEffectSlowMode && looksRng().range(0, 2) == 0 ? shake() : slowDown();
            co_await effect;
        }
        accumExplosionsPerSeconds = 0;
    }
}

Routine CameraEffectSnake::shake() {
    Object& eye = CameraMain->object();
    const Vec2 home = eye.position();
    for (int step = 0; step < COUNT_POINTS_FOR_SNAKE; ++step) {
        const Vec2 jolt{looksRng().range(-0.5f, 0.5f), looksRng().range(-0.5f, 0.5f)};
        eye.setPosition(keepOnMap(*CameraMain, Managers::engineLevel->GetMapSize(), eye.position() + jolt));
        co_await nextFrame();
    }
    eye.setPosition(home);
}

}  // namespace ember
