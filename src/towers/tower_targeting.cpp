/*
 * Finds a target for a tower, turns the tower to it and decides when to shoot. TowerAIUpdate runs
 * the sequence: acquire, aim, check, then fire or let go. TargetUnitEnemy is shot at, while
 * TargetUnitEnemySpy is only turned to. A search walks the priority slots in order and ranks the
 * enemies of one slot by the tower's search mode, through bestTarget. InitTargetType has to
 * rebuild the working list of slots before a search reads it.
 */
#include <algorithm>
#include <functional>

#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "towers/tower.h"
#include "towers/visuals/button_collider.h"
#include "towers/visuals/canvas_tower.h"

namespace ember {

void Tower::TowerAIUpdate() {
    if (!TargetUnitEnemy) acquireTarget();
    // A spy target already held skips this block, so the tower goes on turning to it. Calling
    // endAttackPhase at each idle step is harmless, since it runs EndAttack only once per phase.
    if (!TargetUnitEnemy && !TargetUnitEnemySpy) {
        endAttackPhase();
        if (isRotateTower) acquireSpyTarget();
    }
    // aim comes first so that a tower with only a spy target still turns. Past this line
    // TargetUnitEnemy is set, which isTargetOutranked and isInRange below rely on.
    if (!aim() || !CheckCurrentTarget()) return;

    // The attack goes on across a change of target, unless the target got away.
    if (isTargetOutranked()) return ResetTarget();
    if (!isInRange(*TargetUnitEnemy)) {
        endAttackPhase();
        return ResetTarget();
    }
    beginAttackPhase();
    if (reloadCount <= 0) fire();
}

void Tower::acquireTarget() {
    // Refreshes the list that GetUnitEnemyTarget reads; acquireSpyTarget later in the same step
    // uses it too.
    InitTargetType();
    TargetUnitEnemy = GetUnitEnemyTarget();
    // A spy that died or went past the base is no longer watched: it is gone from the battle, and from a save of it.
    // One that the shots in flight are bound to kill, or that a black hole holds, is still in both.
    if (TargetUnitEnemy || (TargetUnitEnemySpy && TargetUnitEnemySpy->isGone())) TargetUnitEnemySpy = {};
}

void Tower::acquireSpyTarget() {
    // isInRange adds this to FireRadius, so the sum is the radius times the coefficient. Were that
    // 1.5, a radius of 10 would get 5 more and reach 15. It goes back to 0 after the search, or
    // the tower would also shoot at that distance.
    FireRadiusSpy = FireRadius * EngineDefine::TOWER_SPY_RADIUS_COEFF - FireRadius;
    TargetUnitEnemySpy = GetUnitEnemyTarget();
    FireRadiusSpy = 0;
}

bool Tower::aim() {
    const UnitEnemy* enemy = aimedEnemy();
    // One that has left the battle is let go of, not turned to: a level loaded from a save taken then has no such
    // enemy to turn to.
    return !isRotateTower || !enemy || enemy->hasLeftBattle() || RotateTower(*enemy);
}

const UnitEnemy* Tower::aimedEnemy() const {
    return (TargetUnitEnemy ? TargetUnitEnemy : TargetUnitEnemySpy).get();
}

bool Tower::RotateTower(const UnitEnemy& targetEnemyItem) {
    // An enemy whose remaining health is already spoken for by theoreticalDamage is not worth
    // turning to. The tower counts as aimed, and the caller's other checks decide what follows.
    if (targetEnemyItem.HealthCurrent - targetEnemyItem.theoreticalDamage < floatEpsilon) return true;

    // The speed builds up from step to step until the maximum, and falls back to 0 in ResetTarget.
    angleVelosity = std::min(angleVelosity + accelerationTowerRotation, EngineDefine::MAX_SPEED_OF_ROTATION_ANGLE);
    const float step = angleVelosity * GLOBAL_VELOSITY * GameTime::fixedStep;
    const float heading = headingTo(targetEnemyItem);
    const float turn = angleBetween(VirtualAngle, heading);
    // Snaps to the heading when less than one step is left, so the tower does not swing past it.
    // With a step of 3, a turn of 2 ends here, while a turn of -8 moves the angle by -3 and
    // reports false.
    if (std::abs(turn) < step) {
        VirtualAngle = heading;
        return true;
    }
    VirtualAngle += turn > 0 ? step : -step;
    return false;
}

float Tower::headingTo(const UnitEnemy& enemy) const {
    return headingOf(enemy.VirtualPosition - VirtualPosition);
}

bool Tower::isTargetOutranked() const {
    // Only the first slot can outrank a target. If it is air and the present target is not, the
    // target is dropped as soon as isAirTarget reports one; sea works alike, and ground never
    // interrupts.
    if (_SearchTargetTypeListWork.empty()) return false;
    const PATH_TYPE road = TargetUnitEnemy->PathLevelType;
    switch (_SearchTargetTypeListWork.front()) {
        case SEARCH_TARGET_PRIMARY::UNIT_ENEMY_AIR: return road != PATH_TYPE::AIR && isAirTarget();
        case SEARCH_TARGET_PRIMARY::UNIT_ENEMY_SEA: return road != PATH_TYPE::SEA && isSeaTarget();
        default: return false;
    }
}

void Tower::beginAttackPhase() {
    // BeginAttack runs once per phase, however many steps the phase lasts.
    if (isBeginAttack) return;
    isBeginAttack = true;
    isEndAttack = false;
    BeginAttack();
    CanvasTowerData->buttonCollider->InitTower(*this);
}

void Tower::endAttackPhase() {
    isBeginAttack = false;
    // The exchange lets EndAttack through only when the flag was still false.
    if (!std::exchange(isEndAttack, true)) EndAttack();
}

void Tower::fire() {
    // Read afresh for each shot, so a changed reload time counts from the next shot on.
    reloadCount = Dictionary_CurrentValue[key::FireReload];
    // This only raises the request; HellFireUpdate does the igniting.
    if (AutoHellFire && isHellFireReady()) TowerHellFire();
    TowerFire();
    ++CountOfTowerFire;
}

void Tower::ResetTarget() {
    TargetUnitEnemy = {};
    TargetUnitEnemySpy = {};
    angleVelosity = 0;
}

bool Tower::CheckCurrentTarget() {
    if (!TargetUnitEnemy) return false;
    if (TargetUnitEnemy->isTargetable()) return true;
    // Lets go of the spy target and the turning speed as well, so the next step starts a new
    // search.
    ResetTarget();
    return false;
}

void Tower::NextTargetTypePriority(int numberPriority) {
    // A slot number outside the list is ignored.
    if (numberPriority < 0 || numberPriority >= std::ssize(SearchTargetTypeList)) return;
    SEARCH_TARGET_PRIMARY& slot = SearchTargetTypeList[numberPriority];
    const auto& cycle = _SearchTargetTypeListDefault;
    const auto present = std::ranges::find(cycle, slot);
    // Steps to the next type and wraps at the end: with a cycle of ground, air, sea, a slot
    // holding sea becomes ground. A type that is not in the cycle stays as it is. Two slots may
    // end up equal; InitTargetType drops the repeat.
    if (present != cycle.end()) slot = present + 1 == cycle.end() ? cycle.front() : present[1];
}

void Tower::InitTargetType() {
    // Filling with UNKNOWN keeps the length and makes an UNKNOWN slot count as a repeat. Slots of
    // air, air, ground become air, ground, UNKNOWN.
    _SearchTargetTypeListWork.assign(SearchTargetTypeList.size(), SEARCH_TARGET_PRIMARY::UNKNOWN);
    auto next = _SearchTargetTypeListWork.begin();
    for (const SEARCH_TARGET_PRIMARY slot : SearchTargetTypeList)
        if (isUniqueTargetType(slot)) *next++ = slot;
}

bool Tower::isUniqueTargetType(SEARCH_TARGET_PRIMARY typeTarget) const {
    return std::ranges::count(_SearchTargetTypeListWork, typeTarget) == 0;
}

UnitEnemy* Tower::GetUnitEnemyTarget() const {
    // The first slot with a hit wins, so a later type is never weighed against an earlier one.
    // UNKNOWN slots have no enemies and find nothing.
    for (const SEARCH_TARGET_PRIMARY slot : _SearchTargetTypeListWork)
        if (UnitEnemy* enemy = searchUnitBase(slot)) return enemy;
    return nullptr;
}

UnitEnemy* Tower::searchUnitBase(SEARCH_TARGET_PRIMARY targetType) const {
    switch (typeSearchTarget) {
        case SEARCH_TARGET_TYPE::OPTIMAL:
            // A rotating tower takes the enemy that needs the smallest turn; a fixed one has no
            // turn to save and takes the nearest.
            return isRotateTower ? searchTowerTargetAngel(targetType) : searchTowerTargetNearestTower(targetType);
        case SEARCH_TARGET_TYPE::NEAREST_TOWER: return searchTowerTargetNearestTower(targetType);
        case SEARCH_TARGET_TYPE::NEAREST_PATH: return searchTowerTargetNearestPath(targetType);
        case SEARCH_TARGET_TYPE::STRONG: return searchTowerTargetStrong(true, targetType);
        case SEARCH_TARGET_TYPE::WEAK: return searchTowerTargetStrong(false, targetType);
    }
    return nullptr;
}

// Returns the best enemy that is in range and targetable, or null. On a tie, a strict comparison
// keeps the enemy met first and an "or equal" one takes the enemy met last.
template <class Measure, class IsBetter>
UnitEnemy* Tower::bestTarget(SEARCH_TARGET_PRIMARY targetType, Measure measure, IsBetter isBetter) const {
    UnitEnemy* best = nullptr;
    float bestValue = 0;
    forEachEnemy(enemiesOf(targetType), [&](UnitEnemy& enemy) {
        if (!isInRange(enemy) || !enemy.isTargetable()) return;
        const float value = measure(enemy);
        // The first candidate is taken without a comparison, so the initial bestValue of 0 never
        // competes.
        if (best && !isBetter(value, bestValue)) return;
        best = &enemy;
        bestValue = value;
    });
    return best;
}

UnitEnemy* Tower::searchTowerTargetAngel(SEARCH_TARGET_PRIMARY targetType) const {
    const auto turn = [this](const UnitEnemy& enemy) { return std::abs(angleBetween(VirtualAngle, headingTo(enemy))); };
    return bestTarget(targetType, turn, std::less{});
}

UnitEnemy* Tower::searchTowerTargetNearestTower(SEARCH_TARGET_PRIMARY targetType) const {
    const auto gap = [this](const UnitEnemy& enemy) { return distance(enemy.VirtualPosition, VirtualPosition); };
    return bestTarget(targetType, gap, std::less{});
}

UnitEnemy* Tower::searchTowerTargetNearestPath(SEARCH_TARGET_PRIMARY targetType) const {
    UnitEnemy* foremost = bestTarget(targetType, std::mem_fn(&UnitEnemy::PositionPath), std::greater{});
    // If even the greatest PositionPath is not above 0, the search reports nothing and the next
    // slot gets its turn.
    return foremost && foremost->PositionPath > 0 ? foremost : nullptr;
}

UnitEnemy* Tower::searchTowerTargetStrong(bool isStrong, SEARCH_TARGET_PRIMARY targetType) const {
    // Damage already on its way is taken off: 100 health with 30 pending ranks as 70, below an
    // untouched 80.
    const auto health = [](const UnitEnemy& enemy) { return enemy.HealthCurrent - enemy.theoreticalDamage; };
    return isStrong ? bestTarget(targetType, health, std::greater_equal{})
                    : bestTarget(targetType, health, std::less_equal{});
}

bool Tower::hasTargetInRange(SEARCH_TARGET_PRIMARY targetType) const {
    // Stops at the first match, with no ranking.
    return std::ranges::any_of(enemiesOf(targetType),
                               [this](const UnitEnemy* enemy) { return isInRange(*enemy) && enemy->isTargetable(); });
}

bool Tower::AvailableTargets() const {
    // Reads the chosen slots, not the working list, so it does not depend on an earlier
    // InitTargetType.
    return std::ranges::any_of(SearchTargetTypeList, std::bind_front(&Tower::AvailableTargetsEx, this));
}

bool Tower::isInRange(const UnitEnemy& enemy) const {
    const float gap = distance(enemy.VirtualPosition, VirtualPosition);
    // The outer edge belongs to the range and the inner one does not: with radii of 10 and 3,
    // distances of 10 and 3.1 are in, and 3 is out. An inner radius of 0 or less means no dead
    // zone.
    return gap <= FireRadius + FireRadiusSpy && (FireRadiusInside <= 0 || gap > FireRadiusInside);
}

std::span<UnitEnemy* const> Tower::enemiesOf(SEARCH_TARGET_PRIMARY targetType) const {
    // The span is a view of the level's own list, so it must not be kept while that list changes.
    switch (targetType) {
        case SEARCH_TARGET_PRIMARY::UNIT_ENEMY_GROUND: return engineLevel->TargetListGround;
        case SEARCH_TARGET_PRIMARY::UNIT_ENEMY_AIR: return engineLevel->TargetListAir;
        case SEARCH_TARGET_PRIMARY::UNIT_ENEMY_SEA: return engineLevel->TargetListSea;
        default: return {};
    }
}

}  // namespace ember
