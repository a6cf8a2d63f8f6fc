/*
 * Returns spent shells to their pool and shrinks falling ones to 0.7.
 */
#include "towers/weapons/w_mortal.h"

#include "level/engine_level.h"

namespace ember {

void WMortal::AddWeaponToPool() {
    returnTo(engineLevel->WeaponMortalPool);
}

void WMortal::showHeight() {
    showFall(0.7f);
}

}  // namespace ember
