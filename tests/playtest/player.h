#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_define.h"
#include "engine/base/math.h"

namespace ember {

class EngineLevel;
class StrikeBase;
class TestGame;
class Tower;
class UnitEnemy;

/// A strategy's hands and eyes. Every action is made with the mouse and the keyboard, in the opening view, and takes as
/// long as it would take a quick person while the battle goes on. The game may refuse any of them.
class Player {
public:
    /// `only` names the one kind of tower that this player will build, or is empty.
    Player(TestGame& game, std::string_view only);

    const EngineLevel& level() const;
    int money() const;
    /// The kinds that the buy bar offers and this player is willing to build, cheapest first.
    const std::vector<std::string_view>& towerKinds() const { return towerKinds_; }
    std::vector<Tower*> towers() const;
    std::vector<const UnitEnemy*> enemies() const;
    /// The strikes whose buttons can be pressed.
    std::vector<const StrikeBase*> strikes() const;
    /// Whether that point of the map is in view and not under a bar.
    bool canReach(Vec2 point) const;

    void callWave();
    /// These two answer whether the work has begun.
    bool build(std::string_view kind, Vec2 point);
    bool upgrade(const Tower& tower);
    void setTargetMode(const Tower& tower, SEARCH_TARGET_TYPE mode);
    void turnOnAutoHellFire(const Tower& tower);
    /// Drags a strike from its button to the point, arriving along `direction`.
    void launch(const std::string& strike, Vec2 point, Vec2 direction);

private:
    /// Opens the tower's panel. False when the click hit something else.
    bool select(const Tower& tower);
    /// Closes the panel with a click on the road, and lets the bars slide back.
    void putAside();

    TestGame& game_;
    std::vector<std::string_view> towerKinds_;
    Vec2 bareRoad_{0};
};

}  // namespace ember
