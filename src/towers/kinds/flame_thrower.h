#pragma once

#include "towers/kinds/spray_tower.h"

namespace ember {

/// Scorches its target, and sets it and the ground units around it alight.
class FlameThrower final : public SprayTower {
public:
    /// What every stage, the build included, multiplies "BurningPower" by.
    static constexpr float COEFFICIENT_BURNING_POWER = 2;

    float Power = 0;
    float ArmorDestructionForce = 0;
    /// For how many seconds an enemy burns, and what that costs it in each fixed step.
    float BurningLifeTime = 0;
    float BurningPower = 0;

    void Init() override;
    void BeginUpgrade() override;
    void EndUpgrade() override;
    void BeginAttack() override { startFlame(); }
    void EndAttack() override { isStopFlameRunning = true; }
    void StartHellFire() override;
    void EndHellFire() override;
    void TowerFire() override;
    void UpdateFrame() override { checkSprayStop(isStopFlameRunning, TimeLeftStopFlame); }

    void startFlame() { startSpray(); }

private:
    void readStageValues();
    void ignite(UnitEnemy& enemy);

    float BurningLifeTime_SAVE = 0;
    float PowerCurrent__SAVE = 0;
    bool isStopFlameRunning = false;
    float TimeLeftStopFlame = stopCheckInterval;
};

}  // namespace ember
