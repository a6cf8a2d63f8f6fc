/*
 * Holds the routines that send a wave's enemies out, one for each mode, and the steps they share.
 * Each mode awaits `spawnEnemy`, which creates an enemy, places it and applies the group's
 * factors, and then pauses unless a formation is still being filled. The routine that does the
 * spawning lowers `CountOfRoutineRuntime` as its last act, which lets `StartWave` go on.
 * `CurrentEnemyInGroups` numbers the enemies across all modes of the wave.
 */
#include <algorithm>
#include <numeric>

#include "core/data_manager.h"
#include "core/running_waits.h"
#include "engine/base/hash.h"
#include "engine/scene/scene.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "level/waves/enemy_group.h"
#include "level/waves/wave_generator.h"

namespace ember {
namespace {

/// Each place in turn gives up its group, which goes back in anywhere but at the end.
void reorder(WaveGenerator::Groups& groups) {
    const int count = static_cast<int>(groups.size());
    for (int index = 0; index < count; ++index) {
        const Ref<EnemyGroup> group = groups[static_cast<std::size_t>(index)];
        groups.erase(groups.begin() + index);
        // The upper bound is left out, as in `randomLane`: with three groups the place is 0 or 1.
        groups.insert(groups.begin() + rng().range(0, count - 1), group);
    }
}

// Multiplies in place, so it must run only once for each enemy. Health is refilled to the new full
// value, and the reward never falls below 1: 3 * 0.2 = 0.6 becomes 1.
void applyFactors(const EnemyGroup& group, UnitEnemy& enemy) {
    enemy.HealthFull *= group.HealthCoefficient;
    enemy.HealthCurrent = enemy.HealthFull;
    enemy.ArmorCurrent *= group.ArmorCoefficient;
    enemy.PlayerMoney = std::max(enemy.PlayerMoney * group.MoneyCoefficient, 1.0f);
}

bool isStillFighting(const EnemyRef& enemy) {
    return enemy && enemy->isAlive() && enemy->status != UnitStatus::Finish && enemy->status != UnitStatus::Remove;
}

}  // namespace

Routine WaveGenerator::StartGroupLine(int waveNumber, Groups enemyGroup) {
    for (const auto& group : enemyGroup) {
        Formation formation;
        co_await runningSeconds(static_cast<float>(group->GroupDelay));
        for (int enemyCount = GetCountOfEnemies(waveNumber, *group); enemyCount > 0; --enemyCount) {
            co_await spawnEnemy(*group, formation);
            // Outside a formation `groupLimitEnemy` stays 0, so a pause follows each enemy. Six
            // enemies in a formation of four pause after the fourth, and after the sixth because
            // it is the last.
            if (enemyCount == 1 || formation.groupLimitEnemy == 0) co_await runningSeconds(pauseOf(waveNumber, *group));
        }
    }
    --CountOfRoutineRuntime;
}

Routine WaveGenerator::StartGroupParallel(int waveNumber, Groups enemyGroup) {
    std::vector<int> countList;
    for (const auto& group : enemyGroup) countList.push_back(GetCountOfEnemies(waveNumber, *group));

    // One formation for all the groups: their enemies fill it together.
    Formation formation;
    for (int totalCountLeft = std::reduce(countList.begin(), countList.end()); totalCountLeft > 0;) {
        for (std::size_t groupNumber = 0; groupNumber < enemyGroup.size(); ++groupNumber) {
            // A group that has run out is passed over along with its delay: counts of 2 and 1 come
            // out as first, second, first.
            if (countList[groupNumber] == 0) continue;
            const EnemyGroup& group = *enemyGroup[groupNumber];
            // Waited before each enemy of the group, whereas a line waits it once.
            co_await runningSeconds(static_cast<float>(group.GroupDelay));
            co_await spawnEnemy(group, formation);
            if (formation.groupLimitEnemy == 0) co_await runningSeconds(pauseOf(waveNumber, group));
            --countList[groupNumber];
            --totalCountLeft;
        }
    }
    --CountOfRoutineRuntime;
}

Routine WaveGenerator::StartGroupRand(int waveNumber, Groups enemyGroup) {
    // Must come before the shuffle, so that the order of the groups repeats too.
    if (DataManager::IS_INIT_RANDOM_UNITENEMY) rng().seed(SeedWave);
    reorder(enemyGroup);
    // `StartGroupParallel` also lowers `CountOfRoutineRuntime`; doing it here as well would count
    // this routine twice.
    co_await StartGroupParallel(waveNumber, std::move(enemyGroup));
}

// Only ever awaited at once by a group's routine, whose frame holds both and ends no sooner.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine WaveGenerator::spawnEnemy(const EnemyGroup& group, Formation& formation) {
    EnemyRef enemy;
    guarded([&] { enemy = createEnemy(group); });

    if (enemy && group.GroupPosition) {
        if (const auto* offsets = findIn(engineLevel->Dictionary_TransformList, *group.GroupPosition)) {
            enemy->takePlace(formation.nextOffset(*offsets) * group.GroupRadius);
        } else {
            // The enemy walks on meanwhile, and may even die and be used again.
            co_await runningUntil([&] { return !isCollisionUnits(group.unitEnemyData->PathType); });
            // The enemy is checked again after the wait, since it may be gone by now.
            if (*group.GroupPosition == "rand" && isStillFighting(enemy)) SetRandomPosition(*enemy, group.GroupRadius);
        }
    }

    // Raised only after `createEnemy` has used it, so the wave's first enemy has number 0. An
    // enemy that could not be created is counted too.
    ++CurrentEnemyInGroups;
    if (isStillFighting(enemy)) applyFactors(group, *enemy);
    // The value is unsigned, so taking one from 0 would wrap round to a huge number.
    if (formation.groupLimitEnemy > 0) --formation.groupLimitEnemy;
}

UnitEnemy* WaveGenerator::createEnemy(const EnemyGroup& group) {
    // Lane and seed both draw from `rng()`. Separate statements fix their order, which C++ leaves
    // open between the arguments of a call.
    const int lane = randomLane();
    const int seed = seedFor(group);
    UnitEnemy* enemy =
        engineLevel->CreateUnitEnemy(PathLevelCurrent->GetPoint(0, lane), *group.unitEnemyData, pathLevelName, lane, 0,
                                     CurrentEnemyInGroups, TotalEnemyInGroups, seed);
    if (!enemy) return nullptr;

    switch (group.GroupVelosity) {
        case WaveGroupVelosity::average: enemy->MaxVelosity = VelosityAverage; break;
        case WaveGroupVelosity::min: enemy->MaxVelosity = VelosityMin; break;
        case WaveGroupVelosity::max: enemy->MaxVelosity = VelosityMax; break;
        default: return enemy;
    }
    // Reached only with a speed taken from the wave's groups; an enemy with its own speed has
    // returned above and keeps its random range.
    enemy->RangeRandomVelosity = {0, 0};
    return enemy;
}

int WaveGenerator::seedFor(const EnemyGroup& group) const {
    // Drawn even when the result is not used, so that `rng()` moves on equally in both cases.
    const float draw = rng().value();
    if (!DataManager::IS_INIT_RANDOM_UNITENEMY) return truncateToInt(draw * 1e9f);
    return SeedWave ^ textHash(fmt::format("{}{}{}({}, {})", group.unitEnemyData->Name, TotalEnemyInGroups,
                                           CurrentEnemyInGroups, CurrentPosition.x, CurrentPosition.y));
}

int WaveGenerator::randomLane() const {
    return rng().range(0, PathLevelCurrent->points2DCount);
}

// Walks through the places and starts over: three offsets give 0, 1, 2, 0. The limit is refilled
// only at the first place and once the previous filling is done. `offsets` must hold at least one
// place.
Vec2 WaveGenerator::Formation::nextOffset(const std::vector<Vec2>& offsets) {
    if (indexListPositions >= offsets.size()) indexListPositions = 0;
    if (indexListPositions == 0 && groupLimitEnemy == 0) groupLimitEnemy = offsets.size();
    return offsets[indexListPositions++];
}

void WaveGenerator::SetRandomPosition(UnitEnemy& unitEnemyItem, float groupRadius) {
    if (DataManager::IS_INIT_RANDOM_UNITENEMY) rng().seed(unitEnemyItem.Seed);
    // Runs from pi / 8 to 17 * pi / 8, one full turn. Only the direction is random; the distance
    // is fixed, so enemies land on a ring.
    const float angle = (rng().range(0.0f, 16.0f) + 1) * pi / 8;
    unitEnemyItem.takePlace(Vec2(std::cos(angle), std::sin(angle)) * unitEnemyItem.MaxRandomRadiusPosition *
                            groupRadius);
}

bool WaveGenerator::isCollisionUnits(PATH_TYPE PathType) const {
    // A busy list counts as blocked and is not walked; the caller simply asks again.
    if (engineLevel->isTargetListBusy(PathType)) return true;
    return std::ranges::any_of(engineLevel->targetList(PathType), [&](const UnitEnemy* enemy) {
        if (distance(enemy->VirtualPosition, CurrentPosition) > CollisionRadius) return false;
        // Each enemy within reach is measured against one lane drawn afresh, not against all of
        // them.
        const Vec2 laneStart = PathLevelCurrent->GetPoint(0, randomLane());
        // Half the diagonal of its size serves as the enemy's radius: 3 by 4 gives 5 / 2 = 2.5.
        return distance(enemy->VirtualPosition, laneStart) < length(enemy->PhysicsSize) / 2;
    });
}

}  // namespace ember
