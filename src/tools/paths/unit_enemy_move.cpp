/*
 * Turns elapsed time into a place on the curve, and sets the object's angle and position from it.
 */
#include "tools/paths/unit_enemy_move.h"

#include "core/utilities/engine_math.h"
#include "engine/scene/scene.h"
#include "tools/paths/path_manager.h"

namespace ember {

void UnitEnemyMove::onStart() {
    if (pathManager)
        UpdatePosition();
    else
        logError("pathManager == null");
}

void UnitEnemyMove::onFrame() {
    if (!pathManager) return;
    // At the default 4 and a factor of 1, a second adds 0.04, so the whole path takes 25 seconds.
    positionPath = std::min(1.0f, positionPath + MaxVelosity * delayFactorCurrent * gameTime().delta() / 100);
    UpdatePosition();
}

void UnitEnemyMove::UpdatePosition() {
    const Vec2 point = pathManager->GetPointEqual(positionPath);
    // Taken before the object moves, while its old position is still known.
    const Vec2 direction = normalized(point - object().position());
    object().setAngle(GetAngel(direction.x, direction.y) * degreesPerRadian + 180);
    object().setPosition3({point, 0});
}

float UnitEnemyMove::GetAngel(float x, float y) {
    return EngineMath::GetAngel(absf(x) > EPSILON ? x : 0, y);
}

}  // namespace ember
