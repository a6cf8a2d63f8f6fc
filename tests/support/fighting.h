#pragma once

// What the benchmarks of a battle share: towers in rows or raised to a stage, and enemies that nothing can kill.

namespace ember {

class TestBattle;
class TestGame;
class UnitEnemy;

/// Upgrades every tower on the map until each has reached `stage`, running the frames that it takes.
void raiseTowers(TestGame& game, int stage);

/// So many towers of the kinds in turn, in rows over the whole proving ground, raised to `stage`.
void buildTowerRows(TestBattle& battle, int count, int stage);

/// So much health that no tower gets through it, a walking pace and flames that have their memory already.
void makeUnkillable(UnitEnemy& enemy);

}  // namespace ember
