#pragma once

namespace ember {

class EngineLevel;
class EngineTower;
class Object;

/// Makes the tower manager with its templates and the towers' canvas, and on `hud` the buy bar and the tower panel.
EngineTower& addTowers(EngineLevel& level, Object& hud);

}  // namespace ember
