/*
 * Finds a target for the strikes in stock and launches the first strike that has one. Each strike
 * is reduced to an aim whose worth decides: 0 means that it stays in stock. Strikes in the drill
 * table are aimed ahead of moving enemies and scored by the health that they would cover, while
 * the two tower strikes are scored by the upgrade prices of the towers in their radius. A strike
 * that is neither in the table nor one of those two gets an empty aim and is not launched.
 */
#include "playtest/gunnery.h"

#include "core/managers.h"
#include "playtest/player.h"
#include "playtest/survey.h"
#include "strikes/strike_base.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// How to use a strike that is aimed at enemies.
struct Drill {
    // Matched against the strike's name, so it must be spelled exactly alike, or the strike finds
    // no drill.
    std::string_view strike;
    /// From the press to the effect.
    float leadSeconds;
    /// The share of their road that enemies must have come for the strike to be worth spending.
    float depth;
    bool hitsAircraft = false;
    bool hitsBoats = true;
};

// Entries that leave out the last two fields hit boats but not aircraft.
constexpr Drill drills[]{
    {"STRIKE_BOMBER", 3, 0.5f},
    {"STRIKE_BOMBER_EMP", 2.8f, 0.5f},
    {"STRIKE_NUCLEAR", 3.8f, 0.65f},
    {"STRIKE_NAPALM", 2, 0.5f},
    {"STRIKE_BLACK_HOLE", 0.4f, 0.8f, true},
    {"STRIKE_FIREBALL", 1.5f, 0.55f, true},
    {"STRIKE_MINE", 2.5f, 0.55f, false, false},
};

struct Aim {
    Vec2 point{0};
    Vec2 direction{0, 1};
    // Health for enemies, upgrade prices for towers. The two are not compared with each other.
    float worth = 0;
};

/// Where the enemy will be by then. Nothing when it will have got through.
std::optional<Aim> leadOn(const UnitEnemy& enemy, float seconds, const Survey& survey) {
    const std::vector<Vec2>& road = survey.roads[survey.indexOf(enemy.PathLevelName)].points;
    // Speed times seconds is used as a number of points, which takes neighbouring points to be one
    // unit of length apart.
    const float ahead = enemy.MaxVelosity * enemy.VelosityCoeff * seconds;
    // Halfway along a road of 200 points, an enemy at speed 2 with a coefficient of 1 is expected
    // at index 106 after 3 seconds.
    const auto index = static_cast<std::size_t>(enemy.PositionPath * static_cast<float>(road.size()) + ahead);
    // Index 0 is refused too, because the direction below needs the point before it.
    if (index == 0 || index >= road.size()) return std::nullopt;
    // The direction points back along the road, against the enemy's travel.
    return Aim{road[index], normalized(road[index - 1] - road[index]), enemy.HealthCurrent};
}

bool isOpenToStrikes(Vec2 point) {
    const Vec2 cell = EngineTower::toGrid(point);
    return !Managers::engineTower->CheckGridArray(cell.x, cell.y);
}

/// The most health that a blast can cover among the enemies that have come too far.
Aim aimAtEnemies(const Drill& drill, float radius, const Player& player, const Survey& survey) {
    std::vector<Aim> marks;
    for (const UnitEnemy* enemy : player.enemies()) {
        const bool canBeHit = enemy->PathLevelType == PATH_TYPE::AIR   ? drill.hitsAircraft
                              : enemy->PathLevelType == PATH_TYPE::SEA ? drill.hitsBoats
                                                                       : true;
        if (!canBeHit || enemy->PositionPath < drill.depth) continue;
        if (const auto mark = leadOn(*enemy, drill.leadSeconds, survey)) marks.push_back(*mark);
    }

    Aim best;
    // Only the expected positions of enemies are tried as centres, not the ground between them.
    // Each mark counts its own health in full, and another one at half the radius counts half of
    // its health.
    for (const Aim& mark : marks) {
        float covered = 0;
        for (const Aim& other : marks) covered += other.worth * clamp01(1 - distance(mark.point, other.point) / radius);
        // The tests for open and reachable ground run only for a mark that beats the best so far.
        // If no mark passes, the worth stays 0 and the strike is kept.
        if (covered > best.worth && isOpenToStrikes(mark.point) && player.canReach(mark.point))
            best = {mark.point, mark.direction, covered};
    }
    return best;
}

/// The tower around which the dearest ones stand that are recharging their hell-fire, and that `qualifies`.
Aim aimAtTowers(float radius, const Player& player, bool (*qualifies)(const Tower&)) {
    const std::vector<Tower*> towers = player.towers();
    Aim best;
    for (const Tower* centre : towers) {
        Aim aim{centre->VirtualPosition};
        for (const Tower* tower : towers) {
            // The whole base must lie inside the radius, not just the tower's centre.
            const bool isInside = distance(aim.point, tower->VirtualPosition) + tower->baseRadius() < radius;
            if (isInside && tower->status == UnitStatus::Working &&
                tower->StatusHellFire == HELLFIRE_STATUS::RELOADING && qualifies(*tower))
                aim.worth += static_cast<float>(tower->GetPriceUpgrade());
        }
        // A tie keeps the earlier centre. The centre need not qualify itself, as it only gives the
        // point.
        if (aim.worth > best.worth) best = aim;
    }
    return best;
}

Aim aimOf(const StrikeBase& strike, const Player& player, const Survey& survey) {
    const ValueDictionary& values = strike.Dictionary_CurrentValue;
    if (const auto drill = std::ranges::find(drills, strike.StrikeName, &Drill::strike); drill != std::end(drills))
        return aimAtEnemies(*drill, values[key::FireRadiusWeapon] + 1, player, survey);

    const std::vector<const UnitEnemy*> enemies = player.enemies();
    // Waits for an empty field, whereas the hell-fire strike below needs an enemy past the middle
    // of its road.
    if (strike.StrikeName == "STRIKE_TOWER_UPGRADE" && enemies.empty())
        return aimAtTowers(values[key::FireRadius], player, [](const Tower& tower) { return !tower.isAtLastStage(); });

    const auto hasComeFar = [](const UnitEnemy* enemy) { return enemy->PositionPath > 0.5f; };
    if (strike.StrikeName == "STRIKE_TOWER_HELLFIRE" && std::ranges::any_of(enemies, hasComeFar))
        return aimAtTowers(values[key::FireRadius], player,
                           [](const Tower& tower) { return tower.UpgradeStage > 0 && tower.TargetUnitEnemy; });
    return {};
}

}  // namespace

bool launchAStrike(Player& player, const Survey& survey) {
    for (const StrikeBase* strike : player.strikes()) {
        const Aim aim = aimOf(*strike, player, survey);
        // An exact comparison is enough, since an aim without a target keeps its initial 0.
        if (aim.worth == 0) continue;
        player.launch(strike->StrikeName, aim.point, aim.direction);
        // At most one strike goes per call, so the order of the stock decides which of several
        // goes first.
        return true;
    }
    return false;
}

}  // namespace ember
