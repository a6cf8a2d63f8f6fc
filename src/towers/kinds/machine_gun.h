#pragma once

#include "towers/tower.h"

namespace ember {

/// Hits at once, from one barrel at first and from four in the end.
class MachineGun final : public Tower {
public:
    /// The firing frames of stages 1 to 5; `AnimationFrame` begins as those of stage 0.
    std::vector<Sprite> AnimationFrame_Upgrade_2, AnimationFrame_Upgrade_3, AnimationFrame_Upgrade_4,
        AnimationFrame_Upgrade_5, AnimationFrame_Upgrade_6;
    /// The muzzles of a gun with that many barrels.
    std::vector<Ref<Object>> FirePoints1, FirePoints2, FirePoints3, FirePoints4;
    Ref<ParticleSystem> SparksEffect1, MuzzleEffect1, MuzzleEffect2, MuzzleEffect3, MuzzleEffect4;

    void Init() override { InitBefore(); }
    void BeginUpgrade() override { ceaseFire(); }
    void EndUpgrade() override;
    void BeginAttack() override;
    void EndAttack() override;
    void StartHellFire() override { boost(Dictionary_CurrentValue[key::Power], PowerCurrent__SAVE); }
    void EndHellFire() override { Dictionary_CurrentValue[key::Power] = PowerCurrent__SAVE; }
    void TowerFire() override;

    void PlayMuzzleEffect() { switchMuzzles(true); }
    void StopMuzzleEffect() { switchMuzzles(false); }

    // Read by nothing.
    float FireReload__SAVE = 0;

private:
    int barrelCount() const;
    const Ref<ParticleSystem>& muzzle(int barrel) const;
    void switchMuzzles(bool isFiring);
    void ceaseFire();
    void ricochetAtRandom();

    float PowerCurrent__SAVE = 0;
};

}  // namespace ember
