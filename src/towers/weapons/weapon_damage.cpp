/*
 * Deals damage over an area. An area method visits the targetable ground and sea enemies in reach
 * and hands each one, with its gap from the centre, to the matching method for a single enemy.
 * Fire and frost add their effect on top of `AddDamage`, which does the scaling.
 */
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "towers/weapons/weapon.h"

namespace ember {
namespace {

// An enemy exactly on the rim counts as inside. The gap goes to `hit`, which needs it for the
// falloff.
template <class Hit>
void forEachInArea(const EngineLevel& level, Vec2 location, float radius, Hit hit) {
    for (const auto* enemies : {&level.TargetListGround, &level.TargetListSea})
        forEachEnemy(*enemies, [&](UnitEnemy& enemy) {
            if (const float gap = distance(enemy.VirtualPosition, location); gap <= radius && enemy.isTargetable())
                hit(enemy, gap);
        });
}

}  // namespace

// A gap of 2 in a radius of 8 gives 0.75. Without a radius there is nothing to divide by, and the
// hit is full. Keep the gap within the radius: beyond it the result rises again.
float Weapon::falloff(float distance, float radius) {
    return radius > 0 ? std::abs(1 - distance / radius) : 1;
}

void Weapon::AreaDamageEnemies(Vec2 location, float radius, float damage) {
    forEachInArea(*engineLevel, location, radius,
                  [&](UnitEnemy& enemy, float gap) { AddDamage(enemy, gap, radius, damage); });
}

void Weapon::AreaFlameDamageEnemies(Vec2 location, float radius, float damage, float burningPower,
                                    float BurningLifeTime) {
    forEachInArea(*engineLevel, location, radius, [&](UnitEnemy& enemy, float gap) {
        AddFlameDamage(enemy, gap, radius, damage, burningPower, BurningLifeTime);
    });
}

void Weapon::AreaFreezeDamageEnemies(Vec2 location, float radius, float damage, float frozenVelosity,
                                     float frozenTime) {
    forEachInArea(*engineLevel, location, radius, [&](UnitEnemy& enemy, float gap) {
        AddFreezeDamage(enemy, gap, radius, damage, frozenVelosity, frozenTime);
    });
}

void Weapon::AddDamage(UnitEnemy& enemy, float distance, float radius, float damage) {
    enemy.WeaponEnemyType = WeaponType;
    enemy.AddDamage(TowerOwner.get(), falloff(distance, radius) * damage, ArmorDestructionForce);
}

// The fire has no falloff: at the rim the direct damage is 0, but the enemy burns at full
// `burningPower`.
void Weapon::AddFlameDamage(UnitEnemy& enemy, float distance, float radius, float damage, float burningPower,
                            float BurningLifeTime) {
    AddDamage(enemy, distance, radius, damage);
    enemy.setAlight(burningPower, BurningLifeTime);
}

void Weapon::AddFreezeDamage(UnitEnemy& enemy, float distance, float radius, float damage, float frozenVelosity,
                             float frozenTime) {
    AddDamage(enemy, distance, radius, damage);
    // Assigned and not added up, so the latest freeze replaces the one before.
    enemy.FrozenTime = falloff(distance, radius) * frozenTime;
    enemy.FrozenVelosityCoeff = falloff(distance, radius) * frozenVelosity;
}

}  // namespace ember
