#pragma once

#include <array>

#include "towers/tower.h"

namespace ember {

class LightningRenderer;

/// Strikes a chain of enemies, which share its power by how near they are to the first.
class Lightning final : public Tower {
public:
    static constexpr int MAX_DAMAGE_COUNT_TARGETS = 4;

    float Power = 0;
    float ArmorDestructionForce = 0;
    /// The longest chain.
    int DamageCountTargets = 1;
    /// Any of these may be missing. Only the first four bolts are ever aimed.
    Ref<ParticleSystem> glowEffect;
    Ref<LightningRenderer> lightningEffect1, lightningEffect2, lightningEffect3, lightningEffect4, lightningEffect5,
        lightningEffect6;

    void Init() override;
    void BeginUpgrade() override { quench(); }
    void EndUpgrade() override;
    void BeginAttack() override;
    void EndAttack() override;
    void StartHellFire() override { boost(Power, PowerCurrent_SAVE); }
    void EndHellFire() override { Power = PowerCurrent_SAVE; }
    void TowerFire() override;

private:
    std::array<LightningRenderer*, 6> bolts() const;
    void readStageValues();
    void quench();
    /// Fills the two lists, and returns the length of the chain.
    int chooseChain();

    float PowerCurrent_SAVE = 0;
    /// The enemies of the shot being fired, the target first, and the weight of each.
    std::array<UnitEnemy*, MAX_DAMAGE_COUNT_TARGETS> DamageTargetsList{};
    std::array<float, MAX_DAMAGE_COUNT_TARGETS> WeightCoefficientOfDamageList{};
};

}  // namespace ember
