#pragma once

#include <array>
#include <limits>
#include <string>
#include <variant>

#include "level/saves/saved_wave.h"

// The attributes of what the strikes have in the air when a wave is saved, each with the member that it holds, so that
// the writer and the reader of the stored form name them once.

namespace ember::saved_fields {

template <class Record>
struct Field {
    const char* name;
    std::variant<std::string Record::*, int Record::*, float Record::*, Vec2 Record::*> member;
    /// What a whole number may be at most; it is never below 0.
    int most = std::numeric_limits<int>::max();
};

using Flight = SavedWave::FlyingStrike;
/// Its stage, an enumeration, is stored apart as "stage".
inline const std::array<Field<Flight>, 12> flightFields{{
    {"name", &Flight::name},
    {"UpgradeLevel", &Flight::chargeLevel},
    {"target", &Flight::target},
    {"exit", &Flight::exit},
    {"dropdistance", &Flight::dropDistance},
    {"position", &Flight::position},
    {"angle", &Flight::heading},
    {"model", &Flight::modelPosition},
    {"model.angle", &Flight::modelAngle},
    {"dropped", &Flight::dropped},
    {"intervaltimeleft", &Flight::intervalLeft},
    {"weave", &Flight::weave},
}};

using Weapon = SavedWave::DroppedWeapon;
inline const std::array<Field<Weapon>, 16> weaponFields{{
    {"strike", &Weapon::strike},
    {"UpgradeLevel", &Weapon::chargeLevel},
    {"position", &Weapon::position},
    {"angle", &Weapon::heading},
    {"target", &Weapon::target},
    {"start", &Weapon::start},
    {"startdistance", &Weapon::startDistance},
    {"stride", &Weapon::stride},
    {"velosity", &Weapon::speed},
    {"lifetime", &Weapon::lifeTime},
    {"weave", &Weapon::weave},
    {"weavelength", &Weapon::weaveLength},
    {"number", &Weapon::number},
    {"phase", &Weapon::phase, 2},
    {"timeleft", &Weapon::timeLeft},
    {"waitleft", &Weapon::waitLeft},
}};

}  // namespace ember::saved_fields
