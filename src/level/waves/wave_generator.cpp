/*
 * Prepares a road's spawner and runs its waves. `Init` works out each held wave's base count and
 * interval, so it has to come before the first wave. `OnStartWave` then starts `StartWave`, which
 * drops the groups that cannot be spawned, measures speeds and runs the rest mode by mode.
 * `CountOfRoutineRuntime` links it to the mode routines: it goes up here, and each of them takes
 * it down when it ends.
 */
#include "level/waves/wave_generator.h"

#include <algorithm>

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/game_event_define.h"
#include "core/managers.h"
#include "core/running_waits.h"
#include "engine/base/hash.h"
#include "engine/scene/messenger.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "level/waves/enemy_group.h"

namespace ember {
namespace {

using Groups = WaveGenerator::Groups;

// A downloaded document must not be able to hold the level up for ever.
constexpr int largestGroup = 10'000;
// In seconds, and applied to a group's pause and its delay separately.
constexpr float longestWait = 3600;

// `faultOf` demands these keys before a group is let through, so later lookups of "health" and
// "velosity" can count on them.
constexpr std::array requiredValues{"health", "chealth", "armor",    "carmor",
                                    "money",  "cmoney",  "velosity", "playerdamage"};

/// One list for each mode text, in the order in which the texts first occur.
std::vector<Groups> partByMode(const Groups& groups) {
    std::vector<Groups> parts;
    for (const auto& group : groups) {
        // Whole texts are compared: "rand" and "rand2" make two parts, though both run shuffled.
        // `of[0]` exists because a new part receives its group in the same statement that creates
        // it.
        const auto part = std::ranges::find(parts, group->GroupType, [](const Groups& of) { return of[0]->GroupType; });
        (part == parts.end() ? parts.emplace_back() : *part).push_back(group);
    }
    return parts;
}

}  // namespace

void WaveGenerator::onCreate() {
    messenger().addListener(GameEventDefine::LEVEL_START_WAVE, *this, &WaveGenerator::OnStartWave);
}

// The groups must be in `Dictionary_EnemyGroup` by now, as the curves cover only the waves found
// there.
void WaveGenerator::Init() {
    engineLevel = Managers::engineLevel;
    PathLevelCurrent = lookUp(Managers::dataLevel->DictionaryPathLevel, pathLevelName);

    CurrentPosition = PathLevelCurrent->GetPoint(0, 0);
    object().setPosition(CurrentPosition);
    float breadth = 0;
    for (int lane = 0; lane < PathLevelCurrent->points2DCount; ++lane)
        breadth = std::max(breadth, distance(CurrentPosition, PathLevelCurrent->GetPoint(0, lane)));
    // Reaches from the first lane's start to the farthest lane's start, plus a margin, so an enemy
    // beyond it is clear of them all.
    CollisionRadius = breadth + EngineDefine::RADIUS_COLLISION_WAVEGENERATOR;

    for (const auto& [waveNumber, groups] : Dictionary_EnemyGroup) {
        const auto wave = static_cast<float>(waveNumber);
        // With the default intervals and 10 waves, wave 1 gets 1 - 0.1 + 0.1 = 1 and so a full
        // second; wave 10 gets 0.1 and so 0.1 + 0.9 * 0.1 = 0.19 seconds.
        const float earliness = 1 - wave / static_cast<float>(engineLevel->AllWaves) + END_INTERVAL;
        // With the defaults, wave 3 has 1 * 3 ^ 2 + 5 = 14.
        TENEMY_BASE_COUNT[waveNumber] = DIFFICULTY_COUNT * std::pow(wave, DIFFICULTY_COUNT_POW) + START_COUNT;
        TENEMY_BASE_INTERVAL[waveNumber] = lerp(END_INTERVAL, START_INTERVAL, earliness);
    }
}

bool WaveGenerator::CheckExistWave(int waveNumber) const {
    return Managers::dataLevel->DictionaryPathLevel.contains(pathLevelName) &&
           Dictionary_EnemyGroup.contains(waveNumber);
}

bool WaveGenerator::CheckExistWave(int waveNumber, PATH_TYPE pathType) const {
    return CheckExistWave(waveNumber) && PathLevelCurrent->PathType == pathType;
}

int WaveGenerator::GetCountOfEnemies(int waveNumber, const EnemyGroup& enemyGroup) const {
    if (!enemyGroup.unitEnemyData) return 1;
    const float frailty =
        EngineDefine::MIN_HEALTH_UNITENEMY / lookUp(enemyGroup.unitEnemyData->Dictionary_Data, "health");
    // Tougher kinds come in smaller numbers: from a base of 14, a kind with four times the minimum
    // health gives 14 / 4 = 3.5, rounded up to 4.
    const float count = lookUp(TENEMY_BASE_COUNT, waveNumber) * enemyGroup.CountCoefficient * frailty;
    return count == 0 ? 1 : ceilToInt(count);
}

float WaveGenerator::GetIntervalBetweenEnemies(int waveNumber, int groupNumber) const {
    return pauseOf(waveNumber, *lookUp(Dictionary_EnemyGroup, waveNumber).at(static_cast<std::size_t>(groupNumber)));
}

float WaveGenerator::pauseOf(int waveNumber, const EnemyGroup& group) const {
    return group.IntervalCoefficient * lookUp(TENEMY_BASE_INTERVAL, waveNumber);
}

void WaveGenerator::OnStartWave(int waveNumber) {
    const std::string& levelName = Managers::dataManager->UserData.CurrentLevelName;
    // Level, road and wave alone make the seed, so a replayed wave starts from the same one.
    SeedWave = textHash(fmt::format("{}{}{}", levelName, pathLevelName, waveNumber));
    if (CheckExistWave(waveNumber)) startRoutine(StartWave(waveNumber));
}

Routine WaveGenerator::StartWave(int waveNumber) {
    engineLevel->StartWaveBegin();
    const Groups groups = spawnableGroups(waveNumber);
    // The total must be complete before the first enemy is created, as each enemy is given it.
    TotalEnemyInGroups = CurrentEnemyInGroups = 0;
    for (const auto& group : groups) TotalEnemyInGroups += GetCountOfEnemies(waveNumber, *group);
    measureSpeeds(groups);

    for (Groups& part : partByMode(groups)) {
        startRoutine(routineFor(waveNumber, std::move(part)));
        // The count also comes out right if the routine ends within its start: it would leave -1,
        // which this makes 0.
        ++CountOfRoutineRuntime;
        // Holds the next mode back until this one has ended.
        co_await runningUntil([this] { return CountOfRoutineRuntime == 0; });
    }
    engineLevel->StartWaveEnd();
}

Groups WaveGenerator::spawnableGroups(int waveNumber) const {
    Groups spawnable;
    for (const auto& group : lookUp(Dictionary_EnemyGroup, waveNumber)) {
        if (const std::string fault = faultOf(waveNumber, *group); fault.empty())
            spawnable.push_back(group);
        else
            logError("\"{}\" on the road \"{}\" is skipped: {}", group->object().name, pathLevelName, fault);
    }
    return spawnable;
}

std::string WaveGenerator::faultOf(int waveNumber, const EnemyGroup& group) const {
    // The order of the checks matters: the record is needed to look for the keys, and
    // `GetCountOfEnemies` needs "health".
    if (!group.unitEnemyData) return "there is no such enemy";
    if (!group.GroupType) return "it has no type";
    for (const char* key : requiredValues)
        if (!group.unitEnemyData->Dictionary_Data.contains(key)) return fmt::format("the enemy has no \"{}\"", key);

    const int count = GetCountOfEnemies(waveNumber, group);
    if (count < 1 || count > largestGroup) return fmt::format("it has {} enemies", count);
    const bool endsInTime = pauseOf(waveNumber, group) <= longestWait && group.GroupDelay <= longestWait;
    return endsInTime ? "" : "it waits too long";
}

void WaveGenerator::measureSpeeds(const Groups& groups) {
    if (groups.empty()) return;
    float sum = 0;
    for (const auto& group : groups) {
        const float speed = lookUp(group->unitEnemyData->Dictionary_Data, "velosity");
        // Zero stands for "nothing measured yet"; without this case the minimum would stay at
        // zero.
        VelosityMin = VelosityMin == 0 ? speed : std::min(VelosityMin, speed);
        VelosityMax = std::max(VelosityMax, speed);
        sum += speed;
    }
    // Each group weighs the same whatever its size: speeds of 2 and 4 average 3 even if one group
    // has ten times the enemies.
    VelosityAverage = sum / static_cast<float>(groups.size());
}

Routine WaveGenerator::routineFor(int waveNumber, Groups part) {
    const std::string& mode = *part.front()->GroupType;
    // "parallel" is looked for first, so a text that contains both words is not shuffled.
    if (mode.find("parallel") != std::string::npos) return StartGroupParallel(waveNumber, std::move(part));
    if (mode.find("rand") != std::string::npos) return StartGroupRand(waveNumber, std::move(part));
    return StartGroupLine(waveNumber, std::move(part));
}

}  // namespace ember
