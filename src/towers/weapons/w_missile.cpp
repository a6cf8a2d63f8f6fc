/*
 * Lands a missile on one enemy, at full power with no falloff, and ends one that has nothing to
 * chase.
 */
#include "towers/weapons/w_missile.h"

#include "level/engine_level.h"

namespace ember {

void WMissile::AddWeaponToPool() {
    returnTo(engineLevel->WeaponMisslePool);
}

bool WMissile::hasArrived() {
    // `LifeTime` is 0 until the first counted step, so an enemy lost later in flight does not
    // count as arrival.
    const bool wasLaunchedAtNothing = LifeTime == 0 && !targetEnemy;
    return CheckEnd() || wasLaunchedAtNothing;
}

void WMissile::strike() {
    if (!targetEnemy) return;
    targetEnemy->WeaponEnemyType = WEAPON_TYPE::MISSLE;
    targetEnemy->AddDamage(TowerOwner.get(), Dictionary_CurrentValue[key::Power],
                           Dictionary_CurrentValue[key::ArmorDestructionForce]);
}

}  // namespace ember
