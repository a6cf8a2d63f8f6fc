#pragma once

#include <string>
#include <vector>

#include "core/engine_define.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace ember {

class EnemyGroup;
class EngineLevel;
class PathLevel;
class UnitEnemy;

/// The spawner of one road. When a wave starts, it sends out the groups that it holds for that wave.
class WaveGenerator : public Component {
public:
    using Groups = std::vector<Ref<EnemyGroup>>;

    std::string pathLevelName;
    /// Each wave's groups, in the document's order.
    OrderedMap<int, Groups> Dictionary_EnemyGroup;

    /// Wave k has a base count of `DIFFICULTY_COUNT` * k ^ `DIFFICULTY_COUNT_POW` + `START_COUNT`.
    float DIFFICULTY_COUNT = 1;
    float DIFFICULTY_COUNT_POW = 2;
    float START_COUNT = 5;
    /// The seconds between two enemies fall from one to the other over the level's waves.
    float START_INTERVAL = 1;
    float END_INTERVAL = 0.1f;

    // Set by `Init`.

    Ref<EngineLevel> engineLevel;
    Ref<PathLevel> PathLevelCurrent;
    /// The start of the road, and how far around it an enemy may be in a newcomer's way.
    Vec2 CurrentPosition{0};
    float CollisionRadius = 1;
    OrderedMap<int, float> TENEMY_BASE_COUNT;
    OrderedMap<int, float> TENEMY_BASE_INTERVAL;

    // The running wave.

    int CountOfRoutineRuntime = 0;
    int TotalEnemyInGroups = 0;
    int CurrentEnemyInGroups = 0;
    /// The extremes are over all waves so far, the average over this one.
    float VelosityMin = 0;
    float VelosityMax = 0;
    float VelosityAverage = 0;
    int SeedWave = 1;

    void onCreate() override;

    /// Takes its place at the start of its road and works out the curves for the waves that it holds.
    void Init();

    bool CheckExistWave(int waveNumber) const;
    bool CheckExistWave(int waveNumber, PATH_TYPE pathType) const;
    int GetCountOfEnemies(int waveNumber, const EnemyGroup& enemyGroup) const;
    float GetIntervalBetweenEnemies(int waveNumber, int groupNumber) const;

    void OnStartWave(int waveNumber);
    /// Runs the wave's groups mode by mode. A group that cannot be spawned is logged and left out.
    Routine StartWave(int waveNumber);
    /// One group after another.
    Routine StartGroupLine(int waveNumber, Groups enemyGroup);
    /// By turns, one enemy of each group.
    Routine StartGroupParallel(int waveNumber, Groups enemyGroup);
    /// By turns, after a shuffle.
    Routine StartGroupRand(int waveNumber, Groups enemyGroup);

    void SetRandomPosition(UnitEnemy& unitEnemyItem, float groupRadius);
    /// Whether an enemy still stands on the start of the road.
    bool isCollisionUnits(PATH_TYPE PathType) const;

    // Read by nothing.
    float DIFFICULTY_INTERVAL_POW = 2;

private:
    /// How far a group routine has come in filling a formation.
    struct Formation {
        std::size_t indexListPositions = 0;
        /// The members that are still to come before the next pause.
        std::size_t groupLimitEnemy = 0;

        Vec2 nextOffset(const std::vector<Vec2>& offsets);
    };

    float pauseOf(int waveNumber, const EnemyGroup& group) const;
    /// Why a group cannot be spawned; empty when it can.
    std::string faultOf(int waveNumber, const EnemyGroup& group) const;
    Groups spawnableGroups(int waveNumber) const;
    void measureSpeeds(const Groups& groups);
    Routine routineFor(int waveNumber, Groups part);

    Routine spawnEnemy(const EnemyGroup& group, Formation& formation);
    UnitEnemy* createEnemy(const EnemyGroup& group);
    int seedFor(const EnemyGroup& group) const;
    int randomLane() const;
};

}  // namespace ember
