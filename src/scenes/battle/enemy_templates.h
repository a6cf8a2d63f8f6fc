#pragma once

namespace ember {

class EngineLevel;

/// Gives the level all that it makes enemies with: their templates, sprites and sounds, the spawners, the explosions
/// and craters, the road markers and the arrows.
void addEnemies(EngineLevel& level);

}  // namespace ember
