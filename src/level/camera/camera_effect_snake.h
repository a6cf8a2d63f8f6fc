#pragma once

#include "engine/scene/component.h"

namespace ember {

class Camera;

/// Answers a burst of explosions by slowing the game for a moment or by shaking the view.
class CameraEffectSnake : public Component {
public:
    /// The frames of a shake.
    static constexpr int COUNT_POINTS_FOR_SNAKE = 20;
    /// How many explosions within a second make a burst.
    static constexpr int MIN_COUNT_EXPLOSIONS_FOR_SNAKE = 3;

    /// When set, every other burst on average shakes the view; otherwise all of them slow the game.
    bool gfxEffectSlowMode = false;

    Ref<Camera> CameraMain;
    int accumExplosionsPerSeconds = 0;

    void AddExplosionForSnake() { ++accumExplosionsPerSeconds; }

    void onStart() override;
    Routine UpdateSnake();

private:
    Routine shake();
};

}  // namespace ember
