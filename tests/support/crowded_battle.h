#pragma once

// A battle in full swing, as the drawing benchmarks and the tests of what they draw share it.

namespace ember {

class DataManager;
class EngineLevel;
class TestGame;

/// Explosions, smoke, leaves and water on, at 60 frames a second, without sound.
void turnAllEffectsOn(DataManager& data);

/// The kinds in turn, on free ground within the opening view, as close to the roads as they can stand, raised to
/// stage 3. Throws when the view has no room for so many.
void buildTowersByTheRoads(TestGame& game, int count);

/// The level's own kinds in turn, bosses aside, that nothing can kill, spread over the first three quarters of each
/// road's first lane.
void sendEnemies(TestGame& game, int count);

/// Sends whoever is near the end of the road back by half of it, so that a battle can go on for ever.
void rewind(EngineLevel& level);

/// Opens the level with every effect on, the towers and the enemies, and runs `frames` frames of 1/60 s, drawn on the
/// graphics device so that every texture has reached it.
void openCrowdedBattle(TestGame& game, const char* level, int enemies, int towers, int frames);

}  // namespace ember
