#pragma once

namespace ember {

class EngineLevel;

/// Gives the level its explosions, their sounds and the craters.
void addExplosions(EngineLevel& level);

}  // namespace ember
