/*
 * Hits the target and sets it and its neighbours alight, using strengths cached from
 * `Dictionary_CurrentValue`. Hell-fire boosts only the cached copies, so ending it means putting
 * the saved ones back.
 */
#include "towers/kinds/flame_thrower.h"

namespace ember {

void FlameThrower::Init() {
    InitBefore();
    BurningLifeTime = Dictionary_CurrentValue[key::BurningLifeTime];
    ArmorDestructionForce = Dictionary_CurrentValue[key::ArmorDestructionForce];
    readStageValues();
}

void FlameThrower::BeginUpgrade() {
    TimeLeftStopFlame = 0;
    isStopFlameRunning = true;
}

// The growth is written to the dictionary before the cache is reread, so it compounds: 3 becomes
// 6, then 12.
void FlameThrower::EndUpgrade() {
    Dictionary_CurrentValue[key::BurningPower] *= COEFFICIENT_BURNING_POWER;
    readStageValues();
}

void FlameThrower::readStageValues() {
    BurningPower = Dictionary_CurrentValue[key::BurningPower];
    Power = Dictionary_CurrentValue[key::Power];
    FireRadiusWeapon = Dictionary_CurrentValue[key::FireRadiusWeapon];
}

void FlameThrower::StartHellFire() {
    boost(BurningLifeTime, BurningLifeTime_SAVE);
    boost(Power, PowerCurrent__SAVE);
}

void FlameThrower::EndHellFire() {
    BurningLifeTime = BurningLifeTime_SAVE;
    Power = PowerCurrent__SAVE;
}

void FlameThrower::TowerFire() {
    ignite(*TargetUnitEnemy);
    hit(*TargetUnitEnemy, Power, ArmorDestructionForce);
    forEachAroundTarget([this](UnitEnemy& enemy) {
        // Neighbours already burning are left alone, so repeated shots don't restart their fire;
        // the target's is renewed with each shot.
        if (enemy.BurningLifeTime <= 0) ignite(enemy);
    });
}

void FlameThrower::ignite(UnitEnemy& enemy) {
    enemy.setAlight(BurningPower, BurningLifeTime);
    enemy.TowerLastDamage = this;
}

}  // namespace ember
