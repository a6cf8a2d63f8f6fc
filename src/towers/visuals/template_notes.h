#pragma once

#include <vector>

#include "level/enemies/unit_enemy.h"

namespace ember {

// Components that only hold references for whoever builds a template.

struct FireRangeCollider : Component {
    Ref<Tower> tower;
    EnemyRef unitEnemy;
    Ref<Weapon> weapon;
};

struct TransformList : Component {
    std::vector<Ref<Object>> TrList;
};

}  // namespace ember
