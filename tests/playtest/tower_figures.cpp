#include "playtest/tower_figures.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/format/parse.h"
#include "engine/scene/game_time.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

constexpr std::array<std::string_view, 4> antiAircraft{"TOWER_MACHINE_GUN", "TOWER_LAZER", "TOWER_ROCKET_LAUNCHER",
                                                       "TOWER_LIGHTNING"};
/// What a turret loses in turning from a dead enemy to the next.
constexpr float turnSeconds = 0.3f;
constexpr float hellFireBoost = 4;
constexpr float chillPerStage = 1.1f;

}  // namespace

TowerFigures::TowerFigures(std::string_view towerKind) : kind(towerKind) {
    const TowerData& record = lookUp(Managers::engineTower->Dictionary_TowerData, kind);
    UpgradeOperations bought;
    Managers::dataManager->GetUpgradeDataList(kind, bought);
    const auto figure = [&](std::string_view name, float ifAbsent = 0) {
        const std::string* text = findIn(record.Dictionary_Data, name);
        return text ? DataManager::SetUpgradeDataValue(name, bought, toFloat(*text)) : ifAbsent;
    };

    price = record.Price;
    footprint = figure("baseRadius");
    range = figure("FireRadius");
    deadZone = figure("FireRadiusInside");
    // The build counts as a first stage for frost and fire.
    chill = figure("FrozenVelosityCoeff", chillPerStage) / chillPerStage;
    burning_ = 2 * figure("BurningPower") / GameTime::fixedStep;
    hitsAircraft_ = std::ranges::count(antiAircraft, kind) > 0;
    mustTurn_ = figure("isRotateTower") == 1;
    power_ = figure("Power");
    cycle_ = figure("FireReload") + (figure("CountShots", 1) - 1) * figure("FireReloadVolley");
    armorForce_ = figure("ArmorDestructionForce");
    spread_ = figure("FireRadiusWeapon");
    shellSpeed_ = figure("WeaponVelosity");
    hellFireShare_ = figure("HellFireTime") / figure("HellFireReload");
}

TowerFigures TowerFigures::atStage(int laterStage) const {
    TowerFigures later = *this;
    for (; later.stage < laterStage; ++later.stage) {
        later.range *= EngineDefine::COEFFICIENT_FIRE_RADIUS;
        later.power_ *= EngineDefine::COEFFICIENT_POWER;
        later.burning_ *= EngineDefine::COEFFICIENT_POWER;
        if (chill < 1) later.chill /= chillPerStage;
    }
    return later;
}

float TowerFigures::damageRate(const Column& column, PATH_TYPE road) const {
    if (power_ == 0 || !canHit(road)) return 0;
    const float hit = power_ / (1 + column.armor * armorForce_);
    const float neighbours = std::min(spread_ * column.density(), column.count - 1);
    const float boost = stage > 0 ? 1 + (hellFireBoost - 1) * hellFireShare_ : 1;

    if (shellSpeed_ > 0 && spread_ > 0) {
        // A shell lands where its target was.
        const float miss = column.speed * 0.7f * range / shellSpeed_;
        const float onTarget = std::min(hit * clamp01(1 - miss / spread_), column.health);
        return boost * (onTarget + neighbours * std::min(0.8f * hit, 1.6f * column.health)) / cycle_;
    }
    const float direct = boost * hit / cycle_;
    const float secondsToKill = column.health / direct + (mustTurn_ ? turnSeconds : cycle_ / 2);
    // Fire spreads only over land, and goes on burning behind the tower's back.
    const float alight = 1.5f + (road == PATH_TYPE::GROUND ? 2 * neighbours : 0);
    return column.health / secondsToKill + alight * std::min(burning_, column.health);
}

}  // namespace ember
