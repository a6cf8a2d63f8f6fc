/*
 * Keeps an orthographic view within a map centred on the origin, and tells the components that
 * steer it when the battle is ready, covered or busy with a new tower.
 */
#include "level/camera/map_view.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "level/engine_level.h"
#include "strikes/engine_shop.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// How far from the middle the camera may go; negative where the view is larger than the map.
Vec2 leeway(const Camera& camera, Vec2 mapSize) {
    // For a map of 40 by 20, an aspect of 1.5 and a size of 8, this gives 20 - 12 = 8 sideways and
    // 10 - 8 = 2 upwards.
    return mapSize / 2.0f - Vec2(camera.aspect(), 1) * camera.orthographicSize;
}

}  // namespace

Vec2 keepOnMap(Camera& camera, Vec2 mapSize, Vec2 target) {
    camera.orthographicSize = std::min(camera.orthographicSize, mapSize.y / 2);
    const Vec2 reach = leeway(camera, mapSize);
    return glm::min(glm::max(target, -reach), reach);
}

void moveOverMap(Camera& camera, Vec2 mapSize, Vec2 target) {
    // Measured before `keepOnMap`, which may shrink the view until it fits.
    const bool wasWiderThanMap = leeway(camera, mapSize).x < 0;
    Vec2 place = keepOnMap(camera, mapSize, target);
    // A view that is still too wide has a negative leeway, so every target is centred; one that
    // now fits is centred only for a target beyond its leeway.
    if (wasWiderThanMap && std::abs(target.x) > leeway(camera, mapSize).x) place.x = 0;
    camera.object().setPosition(place);
}

Routine untilLevelHasStarted() {
    return until([] { return hasStarted(Managers::dataManager) && hasStarted(Managers::engineLevel); });
}

Routine untilBattleHasStarted() {
    co_await untilLevelHasStarted();
    co_await until([] { return hasStarted(Managers::engineShop); });
}

bool isMapCovered() {
    return Managers::engineShop->isShop || Managers::engineLevel->isOptions || Managers::engineLevel->isGameOver;
}

bool isPlacingTower() {
    const auto& tower = Managers::engineTower->selectedTower;
    return tower && tower->status == UnitStatus::Initializing;
}

}  // namespace ember
