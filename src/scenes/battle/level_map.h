#pragma once

#include "scenes/battle/level_plan.h"

namespace ember {

class DataLevel;
class EngineLevel;

/// Adds the landscape, the camera that looks at it and the surface by which the player moves that camera.
void addMap(const LevelPlan& plan, DataLevel& data, EngineLevel& level);

}  // namespace ember
