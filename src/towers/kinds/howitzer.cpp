/*
 * Fires one shell a shot from its single fire point, with optional muzzle effect and animation.
 */
#include "towers/kinds/howitzer.h"

#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "level/engine_level.h"
#include "towers/weapons/shell.h"

namespace ember {

void Howitzer::TowerFire() {
    // `loadShell` reads the target's position, so there must be one.
    if (!TargetUnitEnemy) return;
    if (MuzzleEffect1) MuzzleEffect1->play();
    if (TowerAnimator && TowerAnimator->isInitialized()) TowerAnimator->setTrigger("tTowerFire");
    loadShell(engineLevel->WeaponMortalPool, weaponTemplate, *FirePoint).Main();
}

}  // namespace ember
