#pragma once

#include "support/test_battle.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {

/// The towers and the open ground of a firing range, for a battle that needs them beside something else.
BattleSetup firingRange(std::string_view changes = {}, const std::vector<std::string>& offered = {});

/// A firing range: a running battle with ample money, open ground, and enemies that stand still.
///
/// Every kind of tower has the same values, those in `tower_range.cpp` with `changes` such as
/// "Power=5 FireReload=0.2". Unless changed, a tower
/// need not turn and fires one round of power 60, at once and up to 10 away.
class TowerRange : public TestBattle {
public:
    /// With `offered` empty, every kind is.
    explicit TowerRange(std::string_view changes = {}, const std::vector<std::string>& offered = {});

    EngineTower& towers() { return *Managers::engineTower; }

    template <class Kind = Tower>
    Kind& build(const std::string& kind, Vec2 position = {}, int stage = 0) {
        return dynamic_cast<Kind&>(TestBattle::build(kind, position, stage));
    }

    /// Runs until the frame of the tower's shot of that number.
    void awaitShots(const Tower& tower, int count);
    /// Skips the recharge, and runs until the frame in which hell-fire begins.
    void ignite(Tower& tower);
};

}  // namespace ember
