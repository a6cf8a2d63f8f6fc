/*
 * Slows the target and its neighbours by writing the cached freeze values straight into each
 * enemy.
 */
#include "towers/kinds/nitrogen.h"

namespace ember {

void Nitrogen::Init() {
    InitBefore();
    readStageValues();
}

void Nitrogen::BeginUpgrade() {
    TimeLeftStopNitrogen = 0;
    isStopNitrogenRunning = true;
}

// A smaller factor means slower enemies: 0.55 becomes 0.5, while a time of 2 becomes 4.
void Nitrogen::EndUpgrade() {
    Dictionary_CurrentValue[key::FrozenVelosityCoeff] /= COEFFICIENT_FROZEN_VELOSITY;
    Dictionary_CurrentValue[key::FrozenTime] *= COEFFICIENT_FROZEN_TIMELEFT;
    readStageValues();
}

void Nitrogen::readStageValues() {
    FrozenVelosityCoeff = Dictionary_CurrentValue[key::FrozenVelosityCoeff];
    FrozenTime = Dictionary_CurrentValue[key::FrozenTime];
    FireRadiusWeapon = Dictionary_CurrentValue[key::FireRadiusWeapon];
}

void Nitrogen::TowerFire() {
    freeze(*TargetUnitEnemy);
    forEachAroundTarget([this](UnitEnemy& enemy) {
        // Neighbours still frozen are skipped, so only the target's time is renewed by each shot.
        if (enemy.FrozenTime <= 0) freeze(enemy);
    });
}

void Nitrogen::freeze(UnitEnemy& enemy) const {
    enemy.FrozenVelosityCoeff = FrozenVelosityCoeff;
    enemy.FrozenTime = FrozenTime;
    enemy.BurningLifeTime = 0;
}

}  // namespace ember
