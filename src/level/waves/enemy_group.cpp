/*
 * Resolves the group's `UnitName` to the level's record and, when there is none, leaves
 * `unitEnemyData` null.
 */
#include "level/waves/enemy_group.h"

#include "core/managers.h"
#include "engine/base/log.h"
#include "level/engine_level.h"

namespace ember {

void EnemyGroup::Init() {
    unitEnemyData = findIn(Managers::engineLevel->Dictionary_UnitEnemyData, UnitName);
    if (!unitEnemyData) logError("Not Found UnitName {}", UnitName);
}

}  // namespace ember
