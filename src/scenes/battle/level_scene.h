#pragma once

#include "scenes/battle/level_plan.h"

namespace ember {

/// Builds a whole level in the present scene: its map, its managers and its battle screen.
void buildLevel(const LevelPlan& plan);

/// Adds a scene for every baked level, under the level's name.
void registerLevels();

}  // namespace ember
