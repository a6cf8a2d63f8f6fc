/*
 * Defines one shared constant per characteristic, so that the name search happens once at start-up
 * and later look-ups compare only ids.
 */
#pragma once

#include "towers/value_dictionary.h"

/// The characteristics that the code reads, spelled as in the data documents.
namespace ember::key {

// What every tower has.
inline const ValueKey Price{"Price"};
// Starts in lower case, unlike most keys; the match is exact, so the spelling in the quotes has to
// stay as the data has it.
inline const ValueKey baseRadius{"baseRadius"};
// Upgrades multiply the stored value itself, so after stage 0 it is no longer the one loaded.
inline const ValueKey FireRadius{"FireRadius"};
inline const ValueKey FireRadiusInside{"FireRadiusInside"};
// Copied into the tower's countdown at each shot.
inline const ValueKey FireReload{"FireReload"};
// Stored as a float, like the rest, since the dictionary holds no other type.
inline const ValueKey isRotateTower{"isRotateTower"};
inline const ValueKey accelerationTowerRotation{"accelerationTowerRotation"};
inline const ValueKey HellFireReload{"HellFireReload"};
inline const ValueKey HellFireTime{"HellFireTime"};
// The time of the first stage; the time doubles with each later one.
inline const ValueKey UpgradeTimeDefaultSec{"UpgradeTimeDefaultSec"};

// Damage and its side effects.
inline const ValueKey Power{"Power"};
// Grows by the same coefficient as Power on an upgrade, and either may be absent.
inline const ValueKey PowerView{"PowerView"};
inline const ValueKey ArmorDestructionForce{"ArmorDestructionForce"};
inline const ValueKey FireRadiusWeapon{"FireRadiusWeapon"};
inline const ValueKey DamageCountTargets{"DamageCountTargets"};
inline const ValueKey BurningLifeTime{"BurningLifeTime"};
inline const ValueKey BurningPower{"BurningPower"};
inline const ValueKey FrozenTime{"FrozenTime"};
inline const ValueKey FrozenVelosityCoeff{"FrozenVelosityCoeff"};

// Shells and volleys.
inline const ValueKey WeaponVelosity{"WeaponVelosity"};
inline const ValueKey CountShots{"CountShots"};
inline const ValueKey FireReloadVolley{"FireReloadVolley"};
inline const ValueKey HomingMissiles{"HomingMissiles"};

// Strikes.
inline const ValueKey MaxBomb{"MaxBomb"};
inline const ValueKey TimeIntervalInCycle{"TimeIntervalInCycle"};
// A separate key from WeaponVelosity, as ids come from whole names.
inline const ValueKey Velosity{"Velosity"};
inline const ValueKey OffsetShadowPosition{"OffsetShadowPosition"};
inline const ValueKey DistancePercentToTarget{"DistancePercentToTarget"};
inline const ValueKey DispersionRadius{"DispersionRadius"};
inline const ValueKey DispersionRadiusEnd{"DispersionRadiusEnd"};
inline const ValueKey TimeInSubspace{"TimeInSubspace"};
inline const ValueKey SetUpgrade{"SetUpgrade"};
inline const ValueKey EnableHellFire{"EnableHellFire"};

// What strikes drop.
inline const ValueKey WeaponVelosityMin{"WeaponVelosityMin"};
inline const ValueKey WeaponVelosityMax{"WeaponVelosityMax"};
inline const ValueKey DispersionWeaponVelosity{"DispersionWeaponVelosity"};
inline const ValueKey VelosityCoeff{"VelosityCoeff"};
inline const ValueKey LifeTime{"LifeTime"};
inline const ValueKey TimeIntervalBurningDamage{"TimeIntervalBurningDamage"};
inline const ValueKey LightningPower{"LightningPower"};
inline const ValueKey LightningLifeTime{"LightningLifeTime"};
inline const ValueKey LightningFireReload{"LightningFireReload"};
inline const ValueKey LightningDelayMoving{"LightningDelayMoving"};

}  // namespace ember::key
