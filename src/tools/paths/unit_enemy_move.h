#pragma once

#include <cmath>

#include "engine/scene/component.h"

namespace ember {

class PathManager;

/// Moves its object along a designer's path, facing the way it goes, and leaves it at the end.
class UnitEnemyMove : public Component {
public:
    static constexpr float EPSILON = 0.0001f;

    Ref<PathManager> pathManager;
    /// Hundredths of the path per second.
    float MaxVelosity = 4;
    float delayFactorCurrent = 1;
    /// From 0 to 1.
    float positionPath = 0;

    void UpdatePosition();
    /// Radians, counter-clockwise from straight down.
    static float GetAngel(float x, float y);
    static float absf(float a) { return std::abs(a); }

    void onStart() override;
    void onFrame() override;
};

}  // namespace ember
