#pragma once

#include "engine/base/math.h"
#include "engine/scene/routine.h"

// What the components that move the map's camera share. The map is centred on the origin.

namespace ember {

class Camera;

/// The nearest place to `target` from which nothing beyond the map shows. A view that is taller than the map is first
/// shrunk to fit.
Vec2 keepOnMap(Camera& camera, Vec2 mapSize, Vec2 target);
/// Moves the camera to that place; a view that is wider than the map is centred on it.
void moveOverMap(Camera& camera, Vec2 mapSize, Vec2 target);

/// Waits until the data manager and the level have started.
Routine untilLevelHasStarted();
/// Waits for the shop as well, which starts last.
Routine untilBattleHasStarted();

/// Whether the shop, the options or a lost level stand between the player and the map.
bool isMapCovered();
bool isPlacingTower();

}  // namespace ember
