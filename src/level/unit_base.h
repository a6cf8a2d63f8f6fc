#pragma once

#include <array>
#include <string>

#include "core/engine_define.h"
#include "engine/scene/component.h"

namespace ember {

class Tower;
class UnitEnemy;
class Weapon;

/// Only `Working` units are targets. Saves hold the member names.
enum class UnitStatus { Unknown, Initializing, Working, Disable, Upgrade, Remove, Finish };
constexpr auto memberNames(UnitStatus) {
    return std::array{"Unknown", "Initializing", "Working", "Disable", "Upgrade", "Remove", "Finish"};
}

/// What every unit on the map has in common: enemies, towers and weapons.
class IUnitBase : public Component {
public:
    /// The unit as what it is; null as anything else.
    virtual UnitEnemy* _UnitEnemy() { return nullptr; }
    virtual Tower* _Tower() { return nullptr; }
    virtual Weapon* _Weapon() { return nullptr; }

    /// The kind's name and a running number.
    std::string UniqueName;
    UNIT_TYPE UnitType{};
    UnitStatus status = UnitStatus::Unknown;
};

}  // namespace ember
