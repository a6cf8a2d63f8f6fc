#pragma once

#include <string>
#include <vector>

#include "core/engine_define.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/ref.h"

// The balance tables, and the records that each level makes of them for itself.

namespace ember {

class ButtonData;

/// One item of a table: the text of each field, in document order.
using ItemFields = OrderedMap<std::string, std::string>;
using ItemTable = OrderedMap<std::string, ItemFields>;

struct TowerData {
    std::string Name;
    /// Its buy button is being held.
    bool isButtonPress = false;
    int Price = 0;
    /// Its buy button.
    Ref<ButtonData> btnData;
    ItemFields Dictionary_Data;
};

/// Its points and sizes are in world units, relative to the unit.
struct UnitEnemyData {
    PATH_TYPE PathType = PATH_TYPE::GROUND;
    UNIT_TYPE UnitType = UNIT_TYPE::HUMAN;
    std::string Name;
    /// Names of sprites.
    std::string ImageName;
    std::vector<std::string> AnimateFrame;
    std::string ImageLeg1;
    std::string ImageLeg2;
    std::vector<Vec2> ParticlePosition;
    std::vector<Vec2> ExplosionPosition;
    /// The box of its body.
    Vec2 PhysicsOffset{0};
    Vec2 PhysicsSize{0};
    /// How many soldiers climb out of its wreck.
    int createSoldierCount = 0;
    /// The item's numeric fields.
    OrderedMap<std::string, float> Dictionary_Data;
};

struct StrikeData {
    std::string Name;
    /// The item's numeric fields.
    OrderedMap<std::string, float> Dictionary_Data;
};

}  // namespace ember
