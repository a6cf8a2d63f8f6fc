/*
 * Turns an enemy record into a live unit on a lane of a road, and takes units out of play again.
 * CreateUnitEnemy checks the lane and the record first, then takes an idle object or builds a new
 * one, fills it, counts it and puts it on the target list of its path type. EnemyRemove takes it
 * off that list and out of the live count; for a kill it also pays the player and may leave a
 * soldier, who goes through CreateUnitEnemy in turn. Handing the object back is a separate call,
 * returnToPool, which works out the pool anew from the unit's own fields.
 */
#include <fmt/format.h>

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/data_manager_define.h"
#include "core/managers.h"
#include "engine/scene/scene.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"

namespace ember {
namespace {

/// The enemy objects of one build: the idle ones, and what new ones are made from.
struct Chassis {
    // Both refer to members of the level, so a chassis must not outlive it.
    Pool<UnitEnemy>& pool;
    const Template& recipe;
};

// The order of the tests matters: the path decides first, so a TANK on a SEA path comes from the
// sea pool, and only the remaining units are split by type. A TANK without frames falls through to
// the plain ground pool. CreateUnitEnemy asks the record for frames and returnToPool asks the
// unit; the two answers must agree, or a unit would join a pool of another build.
Chassis chassisFor(PATH_TYPE path, UNIT_TYPE unit, bool hasFrames, EngineLevel& level) {
    if (path == PATH_TYPE::SEA) return {level.UnitEnemySeaPool, level.UnitEnemySeaTemplate};
    if (path == PATH_TYPE::AIR) return {level.UnitEnemyAirPool, level.UnitEnemyAirTemplate};
    if (unit == UNIT_TYPE::TANK && hasFrames)
        return {level.UnitEnemyGroundTrackedVehiclesPool, level.UnitEnemyGroundTrackedVehiclesTemplate};
    if (unit == UNIT_TYPE::ROBOT)
        return {level.UnitEnemyGroundMechVehiclesPool, level.UnitEnemyGroundMechVehiclesTemplate};
    return {level.UnitEnemyGroundPool, level.UnitEnemyGroundTemplate};
}

/// A target list with its busy flags.
struct Targets {
    // References, so that even a const Targets writes to the level's own list and flags.
    std::vector<UnitEnemy*>& list;
    bool& isAdding;
    bool& isRemoving;
};

// Whatever is neither AIR nor SEA gets the ground flags, which is why AddTarget and RemoveTarget
// ask isPathType first.
Targets targetsOn(PATH_TYPE path, EngineLevel& level) {
    auto& list = level.targetList(path);
    if (path == PATH_TYPE::AIR) return {list, level.LockAdd_TargetListAir, level.LockRemove_TargetListAir};
    if (path == PATH_TYPE::SEA) return {list, level.LockAdd_TargetListSea, level.LockRemove_TargetListSea};
    return {list, level.LockAdd_TargetListGround, level.LockRemove_TargetListGround};
}

bool isPathType(PATH_TYPE path) {
    return path == PATH_TYPE::GROUND || path == PATH_TYPE::AIR || path == PATH_TYPE::SEA;
}

// Lanes count from 0: a road with a points2DCount of 3 has the lanes 0 to 2. An unknown road name
// gives false too.
bool hasLane(const std::string& roadName, int lane) {
    const auto* road = findIn(Managers::dataLevel->DictionaryPathLevel, roadName);
    return road && lane >= 0 && lane < (*road)->points2DCount;
}

/// On the two lower difficulties a boss fights as on the next one up.
float bossFactor(std::string_view difficulty) {
    const DataLevel& data = *Managers::dataLevel;
    // MEDIUM has no test of its own and falls through to the hard value, as do HARD and unknown
    // names.
    if (difficulty == DataManagerDefine::STR_EASY) return data.Difficulty_Medium_Value;
    return difficulty == DataManagerDefine::STR_NIGHTMARE ? data.Difficulty_Nightmare_Value
                                                          : data.Difficulty_Hard_Value;
}

/// What a kind of enemy is worth in this level.
struct Strength {
    bool isBoss;
    float health;
    float armor;
    float money;
    float speed;
    float damage;
};

Strength strengthOf(const UnitEnemyData& kind, const EngineLevel& level) {
    const auto value = [&](std::string_view key) { return lookUp(kind.Dictionary_Data, key); };
    // The key alone makes a boss; its value is not read.
    const bool isBoss = kind.Dictionary_Data.contains("boss");
    // Only health is multiplied by this factor: a health of 200 with a chealth of 1.5 and a factor
    // of 2 gives 600. A boss takes its factor from bossFactor and ignores the level's own value.
    const float factor = isBoss ? bossFactor(level.SelectedDifficulty) : level.CurrentlevelDifficultyValue;
    // Money is held at 1 or more, so that a kill pays something: a money of 2 with a cmoney of
    // 0.25 would be 0.5 and becomes 1.
    return {.isBoss = isBoss,
            .health = value("health") * value("chealth") * factor,
            .armor = value("armor") * value("carmor"),
            .money = std::max(value("money") * value("cmoney"), 1.0f),
            .speed = value("velosity"),
            .damage = value("playerdamage")};
}

// Looks the names up just for the throw and drops the results. A leg picture is optional, and the
// frames are checked only for a record with an animation time.
void requirePictures(const UnitEnemyData& kind, const EngineLevel& level) {
    const auto require = [&](const std::string& name) { lookUp(level.Dictionary_SpriteGameSceneList, name); };
    require(kind.ImageName);
    if (!kind.ImageLeg1.empty()) require(kind.ImageLeg1);
    if (!kind.ImageLeg2.empty()) require(kind.ImageLeg2);
    if (kind.Dictionary_Data.contains("animationtime")) std::ranges::for_each(kind.AnimateFrame, require);
}

void setKind(UnitEnemy& enemy, const UnitEnemyData& kind) {
    enemy.UnitName = kind.Name;
    // In place, so that a unit which is used again allocates nothing.
    enemy.UniqueName.clear();
    // Counted up before use, and resetForNewGame sets it to 0, so the first unit of a game gets
    // number 1. The digits stay in the buffer of format_int, without a temporary string.
    const fmt::format_int number(++DataManager::NumberOfUnitEnemy);
    enemy.UniqueName.append(kind.Name).append(" ").append(number.data(), number.size());
    enemy.object().name = enemy.UniqueName;

    // returnToPool later picks the pool by these two, and the path type also picks the target
    // list, so they must not change while the unit lives.
    enemy.UnitType = kind.UnitType;
    enemy.PathLevelType = kind.PathType;
    enemy.createSoldierCount = kind.createSoldierCount;
    enemy.PhysicsOffset = kind.PhysicsOffset;
    enemy.PhysicsSize = kind.PhysicsSize;
    enemy.ExplosionPosition = kind.ExplosionPosition;
}

void setStrength(UnitEnemy& enemy, const Strength& strength) {
    enemy.isBoss = strength.isBoss;
    enemy.HealthFull = enemy.HealthCurrent = strength.health;
    enemy.ArmorCurrent = strength.armor;
    // One point for each 100 health, but at least 1: a health of 50 gives 1 and 750 gives 7.5.
    // EnemyRemove multiplies by 1.5 and rounds up, which makes 2 and 12.
    enemy.PlayerScore = std::max(strength.health / 100, 1.0f);
    enemy.PlayerMoney = strength.money;
    enemy.MaxVelosity = strength.speed;
    enemy.PlayerDamage = strength.damage;
}

// With the switch on, the draws that follow depend on the unit's seed alone and not on what was
// drawn before. With it off, the generator simply runs on.
void reseedFor(const UnitEnemy& enemy) {
    if (DataManager::IS_INIT_RANDOM_UNITENEMY) rng().seed(enemy.Seed);
}

/// The kind of soldier that climbs out of a wreck, if one does.
std::optional<std::string_view> survivorOf(const UnitEnemy& wreck) {
    // Soldier_1 fills three of the six places, so an even pick brings it as often as the other
    // three together.
    constexpr std::array crew{"Soldier_1", "Soldier_1", "Soldier_2", "Soldier_3", "Soldier_4", "Soldier_1"};
    const bool isVehicle = wreck.UnitType == UNIT_TYPE::MACHINE || wreck.UnitType == UNIT_TYPE::TANK;
    if (!isVehicle || wreck.wasBlownUp()) return std::nullopt;
    reseedFor(wreck);
    // A draw of 0 means nobody, which a larger createSoldierCount makes less likely. This draw and
    // the pick follow the reseeding in a fixed order, so with seeding on the same seed gives the
    // same survivor.
    if (rng().range(0, wreck.createSoldierCount) == 0) return std::nullopt;
    return rng().pick(crew);
}

}  // namespace

// Gives null for a lane that does not exist and throws for a faulty record; either way no object
// has been taken and no counter has moved. A caller that must carry on after a throw has to catch
// it, as countKill does through `guarded`.
UnitEnemy* EngineLevel::CreateUnitEnemy(Vec2 startPosition, const UnitEnemyData& unitEnemyData,
                                        const std::string& pathLevelName, int pathNumber, float DistanceTraveled,
                                        int /*currentEnemyCount*/, int /*allEnemyCount*/, int seedInit) {
    if (!hasLane(pathLevelName, pathNumber)) {
        logError("There is no lane {} of a road \"{}\" for {}", pathNumber, pathLevelName, unitEnemyData.Name);
        return nullptr;
    }
    // A record that lacks a value or a picture throws here, before anything is made.
    requirePictures(unitEnemyData, *this);
    const Strength strength = strengthOf(unitEnemyData, *this);

    const Chassis chassis =
        chassisFor(unitEnemyData.PathType, unitEnemyData.UnitType, !unitEnemyData.AnimateFrame.empty(), *this);
    UnitEnemy& enemy = InstantiateUnitEnemy(chassis.recipe, startPosition, chassis.pool);
    // Comes before the setters, so that it cannot undo what they write into a reused object.
    enemy.forgetLastLife();
    setKind(enemy, unitEnemyData);
    setStrength(enemy, strength);
    enemy.dressAs(unitEnemyData);
    enemy.PathLevelName = pathLevelName;
    enemy.PathNumber = pathNumber;
    enemy.DistanceTraveled = DistanceTraveled;
    enemy.Seed = seedInit;
    // Placed right before Init, so that draws made there follow from this unit's seed when seeding
    // is on.
    reseedFor(enemy);
    enemy.Init();

    ++LifeUnitEnemyCount;
    ++CreatedUnitEnemyCount;
    if (enemy.isBoss) CountBoss = saturatingAdd(CountBoss, 1);
    // Comes last, so that whoever reads the target list finds a finished unit there.
    AddTarget(enemy);
    return &enemy;
}

UnitEnemy& EngineLevel::InstantiateUnitEnemy(const Template& recipe, Vec2 position, Pool<UnitEnemy>& pool) {
    UnitEnemy* idle = pool.take(position);
    return idle ? *idle : instantiate(recipe, position).get<UnitEnemy>();
}

void EngineLevel::returnToPool(UnitEnemy& enemy) {
    // Touches neither the target lists nor the counters; those are the business of EnemyRemove.
    chassisFor(enemy.PathLevelType, enemy.UnitType, !enemy.AnimationFrame.empty(), *this).pool.put(enemy);
}

void EngineLevel::CreateUnitEnemyFromUnitEnemy(std::string_view unitName, UnitEnemy& fromUnitEnemy) {
    const UnitEnemy& wreck = fromUnitEnemy;
    const auto* kind = findIn(Dictionary_UnitEnemyData, unitName);
    if (!kind) return logError("There is no enemy \"{}\" to leave the wreck of {}", unitName, wreck.UniqueName);

    // The soldier takes over road, lane, distance and seed, and so carries on from where the
    // vehicle ended.
    UnitEnemy* soldier = CreateUnitEnemy(wreck.VirtualPosition, *kind, wreck.PathLevelName, wreck.PathNumber,
                                         wreck.DistanceTraveled, 0, 0, wreck.Seed);
    if (!soldier) return;
    constexpr float scatter = 0.15f;
    // Reseeded once more, so that the scatter does not depend on how much was drawn during
    // creation. The braces below fix the order of the two draws, x before y, which the arguments
    // of a plain function call would not.
    reseedFor(*soldier);
    soldier->jumpTo(wreck.VirtualPosition + Vec2{rng().range(-scatter, scatter), rng().range(-scatter, scatter)});
    soldier->VirtualAngle = wreck.VirtualAngle;
    soldier->object().setAngle(wreck.VirtualAngle);
}

void EngineLevel::AddTarget(UnitEnemy& enemyItem) {
    if (!isPathType(enemyItem.PathLevelType)) return;
    const Targets targets = targetsOn(enemyItem.PathLevelType, *this);
    // The flag only informs those who ask isTargetListBusy; nothing here waits for it.
    targets.isAdding = true;
    targets.list.push_back(&enemyItem);
    targets.isAdding = false;
}

// The answer tells whether the path type has a list, not whether the enemy was on it: erasing an
// absent pointer changes nothing and still gives true. EnemyRemove must therefore be called once
// for each life, as the live count goes down at each call.
bool EngineLevel::RemoveTarget(UnitEnemy& enemyItem) {
    if (!isPathType(enemyItem.PathLevelType)) return false;
    const Targets targets = targetsOn(enemyItem.PathLevelType, *this);
    targets.isRemoving = true;
    std::erase(targets.list, &enemyItem);
    targets.isRemoving = false;
    return true;
}

bool EngineLevel::isTargetListBusy(PATH_TYPE pathType) {
    const Targets targets = targetsOn(pathType, *this);
    return targets.isAdding || targets.isRemoving;
}

void EngineLevel::EnemyRemove(UnitEnemy& unitEnemy, bool isDestroyUnitEnemy) {
    if (!RemoveTarget(unitEnemy)) return;
    --LifeUnitEnemyCount;
    // May add a survivor, which raises the live count again, so it has to come before the test for
    // a clear field.
    if (isDestroyUnitEnemy) countKill(unitEnemy);

    // A tester who is recording gets a pause whenever the field is clear.
    if (Managers::dataManager->UserData.GameLog && LifeUnitEnemyCount == 0) {
        ToGameLog(isDestroyUnitEnemy ? "destroy" : "remove", unitEnemy.UnitName, unitEnemy.VirtualPosition);
        ButtonClick_PAUSE();
    }

    if (!isDestroyUnitEnemy) return;
    scores = saturatingAdd(scores, ceilToInt(unitEnemy.PlayerScore * 1.5f));
    AddMoney(ceilToInt(unitEnemy.PlayerMoney));
}

void EngineLevel::countKill(UnitEnemy& killed) {
    if (killed.isBoss) --CountBoss;
    ++DestroyUnitEnemyCount;
    DataManager& data = *Managers::dataManager;
    data.UserData.NUNMER_OF_KILLED_ENEMY = saturatingAdd(data.UserData.NUNMER_OF_KILLED_ENEMY, 1);
    data.ModifyUserData = true;

    // The kill stands even if the survivor's record is faulty.
    if (const auto soldier = survivorOf(killed)) guarded([&] { CreateUnitEnemyFromUnitEnemy(*soldier, killed); });
}

}  // namespace ember
