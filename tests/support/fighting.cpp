/*
 * Drives towers and enemies straight through their own members, running frames only while upgrades
 * are under way.
 */
#include "support/fighting.h"

#include <algorithm>

#include "core/managers.h"
#include "level/enemies/unit_enemy.h"
#include "support/test_battle.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {

void raiseTowers(TestGame& game, int stage) {
    const std::vector<Tower*> towers = Managers::engineTower->towers();
    // Upgrades take frames, so towers still below are asked again before each one. Nothing else
    // ends the loop: `stage` must be within reach of them all.
    while (std::ranges::any_of(towers, [&](const Tower* tower) { return tower->UpgradeStage < stage; })) {
        for (Tower* tower : towers)
            if (tower->UpgradeStage < stage) tower->SetUpgradeTower();
        game.frame();
    }
}

void buildTowerRows(TestBattle& battle, int count, int stage) {
    constexpr int columns = 20;
    for (int i = 0; i < count; ++i) {
        const std::string kind(EngineTower::towersByKey[i % EngineTower::towersByKey.size()]);
        // Places lie 3 apart: tower 0 stands at (-28.5, -13.5), and tower 21, in column 1 of row
        // 1, at (-25.5, -10.5).
        battle.place(kind, Vec2(i % columns, i / columns) * 3.0f - Vec2(28.5f, 13.5f));
    }
    raiseTowers(battle, stage);
}

void makeUnkillable(UnitEnemy& enemy) {
    enemy.HealthFull = enemy.HealthCurrent = 1e9f;
    enemy.MaxVelosity = 2;
    // Its flames get their memory when it first burns.
    enemy.setAlight(0, 0.1f);
    enemy.UpdateEffects();
}

}  // namespace ember
