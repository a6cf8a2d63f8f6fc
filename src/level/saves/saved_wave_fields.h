#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "core/engine_define.h"
#include "level/saves/saved_wave.h"
#include "towers/value_keys.h"

// The attributes that a save's writer and reader both go through, each with the member that it holds and the least
// and the most that the game can write there, so that the stored form is named and bounded once. A value beyond its
// bounds is one that the game never wrote, and the save is malformed.

namespace ember::saved_fields {

/// Both ends included. For a point or a direction, they bound its length.
struct Range {
    double least = -std::numeric_limits<double>::max();
    double most = std::numeric_limits<double>::max();

    bool holds(double value) const { return value >= least && value <= most; }
};

inline constexpr Range anyNumber{};
inline constexpr Range wholeCount{0, std::numeric_limits<int>::max()};
/// How far or fast a thing goes.
inline constexpr Range notNegative{0, std::numeric_limits<double>::max()};
/// What is left of a wait, which ends in the step that takes it to 0 or past it, by less than a second.
inline constexpr Range countdown{-1, std::numeric_limits<double>::max()};
/// The axis on which a weapon weaves, rotated from a unit vector: none yet, or one unit long.
inline constexpr Range direction{0, 1 + 1e-5};

/// The kind's own values that a number is never above, at the charge or stage that the record has; the largest of
/// those that the kind has counts, and a kind with none of them leaves the number to its range.
using Ceiling = std::array<const ValueKey*, 2>;

template <class Record>
struct Field {
    const char* name;
    /// An optional member is absent from older saves; a number of the current form must then be there.
    std::variant<std::string Record::*, int Record::*, float Record::*, Vec2 Record::*, std::optional<int> Record::*,
                 std::optional<float> Record::*, std::optional<Vec2> Record::*,
                 std::optional<HELLFIRE_STATUS> Record::*, std::optional<UPGRADE_STATUS> Record::*>
        member;
    Range range = anyNumber;
    Ceiling ceiling = {};
};

using Flight = SavedWave::FlyingStrike;
/// Its stage, an enumeration, is stored apart as "stage".
inline const std::array<Field<Flight>, 12> flightFields{{
    {"name", &Flight::name},
    {"UpgradeLevel", &Flight::chargeLevel, wholeCount},
    {"target", &Flight::target},
    {"exit", &Flight::exit},
    {"dropdistance", &Flight::dropDistance, notNegative},
    {"position", &Flight::position},
    {"angle", &Flight::heading},
    {"model", &Flight::modelPosition},
    {"model.angle", &Flight::modelAngle},
    {"dropped", &Flight::dropped, wholeCount, {&key::MaxBomb}},
    {"intervaltimeleft", &Flight::intervalLeft, countdown, {&key::TimeIntervalInCycle}},
    {"weave", &Flight::weave, direction},
}};

using Weapon = SavedWave::DroppedWeapon;
inline const std::array<Field<Weapon>, 16> weaponFields{{
    {"strike", &Weapon::strike},
    {"UpgradeLevel", &Weapon::chargeLevel, wholeCount},
    {"position", &Weapon::position},
    {"angle", &Weapon::heading},
    {"target", &Weapon::target},
    {"start", &Weapon::start},
    {"startdistance", &Weapon::startDistance, notNegative},
    {"stride", &Weapon::stride, notNegative},
    {"velosity", &Weapon::speed, notNegative},
    {"lifetime", &Weapon::lifeTime, countdown, {&key::LightningLifeTime}},
    {"weave", &Weapon::weave, direction},
    {"weavelength", &Weapon::weaveLength},
    {"number", &Weapon::number, wholeCount, {&key::MaxBomb}},
    {"phase", &Weapon::phase, {0, 2}},
    {"timeleft", &Weapon::timeLeft, countdown, {&key::BurningLifeTime, &key::LightningFireReload}},
    {"waitleft", &Weapon::waitLeft, countdown, {&key::TimeIntervalBurningDamage, &key::LightningDelayMoving}},
}};

using Tower = SavedWave::PlacedTower;
/// The attributes that a tower's element ends with, after all that older readers know.
inline const std::array<Field<Tower>, 9> towerFields{{
    {"angleVelosity", &Tower::turnSpeed, {0, EngineDefine::MAX_SPEED_OF_ROTATION_ANGLE}},
    {"VirtualAngle", &Tower::exactTurretAngle},
    {"ReloadHellFireTimeLeftAction", &Tower::hellFireBurnLeft, countdown, {&key::HellFireTime}},
    {"StatusHellFire", &Tower::hellFireStatus},
    {"StatusUpgrade", &Tower::upgradeStatus},
    {"countShots", &Tower::volleyShotsLeft, wholeCount, {&key::CountShots}},
    {"indexFirePoint", &Tower::volleyFirePoint, wholeCount},
    {"countAllMissle", &Tower::shotsFired, wholeCount},
    {"offsetMissleVector", &Tower::weaveAxis, direction},
}};

using Spawner = SavedWave::SpawnerSpeeds;
/// Neither is above the other in what the game writes, and both are 0 before the spawner's first wave.
inline const std::array<Field<Spawner>, 3> spawnerFields{{
    {"road", &Spawner::road},
    {"VelosityMin", &Spawner::slowest, notNegative},
    {"VelosityMax", &Spawner::fastest, notNegative},
}};

}  // namespace ember::saved_fields
