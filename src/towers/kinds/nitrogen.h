#pragma once

#include "towers/kinds/spray_tower.h"

namespace ember {

/// Does no damage, but slows its target and the ground units around it, and puts out their fires.
class Nitrogen final : public SprayTower {
public:
    /// What every stage, the build included, divides the speed factor and multiplies the time by.
    static constexpr float COEFFICIENT_FROZEN_VELOSITY = 1.1f;
    static constexpr float COEFFICIENT_FROZEN_TIMELEFT = 2;

    /// The speed factor that an enemy eases to, and for how many seconds.
    float FrozenVelosityCoeff = 1;
    float FrozenTime = 0;

    void Init() override;
    void BeginUpgrade() override;
    void EndUpgrade() override;
    void BeginAttack() override { startNitrogen(); }
    void EndAttack() override { isStopNitrogenRunning = true; }
    void StartHellFire() override { boost(FrozenTime, FrozenTime_SAVE); }
    void EndHellFire() override { FrozenTime = FrozenTime_SAVE; }
    void TowerFire() override;
    void UpdateFrame() override { checkSprayStop(isStopNitrogenRunning, TimeLeftStopNitrogen); }

    void startNitrogen() { startSpray(); }

private:
    void readStageValues();
    void freeze(UnitEnemy& enemy) const;

    float FrozenTime_SAVE = 0;
    bool isStopNitrogenRunning = false;
    float TimeLeftStopNitrogen = stopCheckInterval;
};

}  // namespace ember
