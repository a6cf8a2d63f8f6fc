#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/managers.h"
#include "level/engine_level.h"
#include "scenes/battle/level_plan.h"
#include "support/test_game.h"

namespace ember {

class Tower;
class UnitEnemy;

/// An item of an enemy table: 100 health, no armour, 5 units a second, worth 3 money, takes 1 life. `fields` are
/// elements such as "<armor>2</armor>" that add to these or override them.
std::string enemyItem(std::string_view name, std::string_view fields = {}, PATH_TYPE path = PATH_TYPE::GROUND,
                      UNIT_TYPE type = UNIT_TYPE::MACHINE);
/// A road's part in a wave: so many enemies of a kind with 100 health, in a line and a second apart.
std::string sending(int count, std::string_view kind = "Car", std::string_view road = "Road");
/// Declares the three roads, with a base count of 1 and a base interval of 1 second in every wave. The difficulty
/// factors are 0.5, 0.75, 1 and 2.
std::string waveDocument(const std::vector<std::string>& waves);

/// An enemy that stands still.
struct Dummy {
    float health = 10000;
    float armor = 0;
    PATH_TYPE road = PATH_TYPE::GROUND;
};

struct BattleSetup {
    /// Each wave's "item" elements.
    std::vector<std::string> waves{sending(1)};
    /// Items to add to the enemy table, which always has "Car", "Plane", "Boat", "Boss" and the four soldiers.
    std::string enemies;
    /// Whole documents. Where one is empty, the shipped table stays.
    std::string towerTable, strikeTable, priceTable;
    std::string difficulty = "hard";
    /// Changes the options or the records before the level opens.
    std::function<void(DataManager&)> prepare;
    /// Changes the map, its roads or its documents.
    std::function<void(LevelPlan&)> adjust;
    TestSetup machine;
};

/// A battle in the real scene of "Level 01", on a proving ground that rebalancing the game does not touch.
///
/// The map is 64 by 40. Three straight roads of one lane run from x = -30 to x = 30: "Road" at y = 0, "Air" at y = 8
/// and "Sea" at y = -8. Towers may stand anywhere more than 2 from "Road", and strikes be aimed within that. Every
/// tower and strike is offered. It begins faded in and ready for the first wave, with 80 money and 20 lives.
class TestBattle : public TestGame {
public:
    static constexpr char levelName[] = "Level 01";

    explicit TestBattle(const BattleSetup& setup = {});

    /// Clicks the wave button and lets the wave routine act on it.
    void callWave();
    /// Opens the first-wave gate without a wave, for a test that places its own enemies.
    void startClock() { level().isFirstWave = false; }
    /// An enemy that has come as far as `x` along the road of its kind.
    UnitEnemy& spawn(std::string_view kind = "Car", float x = -30);
    /// An enemy of the road's kind that stands at that point, and moves only where it is put.
    UnitEnemy& dummy(Vec2 position, const Dummy& traits = {});
    void move(UnitEnemy& enemy, Vec2 position);
    /// Kills what is on the map and runs the step in which it dies.
    void killAll();
    /// The same, built and upgraded to that stage; game time passes for it.
    Tower& build(const std::string& kind, Vec2 position, int stage = 0);
};

/// The health that the enemy has lost.
float damageOf(const UnitEnemy& enemy);

}  // namespace ember
