/*
 * Strikes several enemies with one shot and splits the tower's power among them. `chooseChain`
 * fills the two member arrays and returns how many entries count; `TowerFire` must read no
 * further, as later entries may be left from earlier shots.
 */
#include "towers/kinds/lightning.h"

#include <numeric>

#include "level/engine_level.h"
#include "towers/visuals/lightning_renderer.h"
#include "towers/visuals/set_playing.h"

namespace ember {

void Lightning::Init() {
    InitBefore();
    // A count of 0 becomes 1 in the dictionary, so that later stages add to 1.
    if (float& count = Dictionary_CurrentValue[key::DamageCountTargets]; count == 0) count = 1;
    readStageValues();
    for (LightningRenderer* bolt : bolts())
        if (bolt) bolt->FireRadius = FireRadius;
}

void Lightning::EndUpgrade() {
    if (float& count = Dictionary_CurrentValue[key::DamageCountTargets]; count + 1 <= MAX_DAMAGE_COUNT_TARGETS) ++count;
    readStageValues();
}

// The upper limit on the count also keeps `chooseChain` within its arrays.
void Lightning::readStageValues() {
    ArmorDestructionForce = Dictionary_CurrentValue[key::ArmorDestructionForce];
    Power = Dictionary_CurrentValue[key::Power];
    DamageCountTargets =
        std::min(truncateToInt(Dictionary_CurrentValue[key::DamageCountTargets]), MAX_DAMAGE_COUNT_TARGETS);
}

void Lightning::BeginAttack() {
    setPlaying(glowEffect, true);
    startFireSound();
}

void Lightning::EndAttack() {
    stopFireSound();
    quench();
}

void Lightning::quench() {
    setPlaying(glowEffect, false);
    for (LightningRenderer* bolt : bolts())
        if (bolt) bolt->ClearTarget();
}

// The shares add up to `Power`: with 100 and weights 1 and 0.5, the enemies take about 66.7 and
// 33.3. Each bolt starts from the enemy struck before it, the first from the tower.
void Lightning::TowerFire() {
    const int links = chooseChain();
    const auto& weights = WeightCoefficientOfDamageList;
    const float totalWeight = std::accumulate(weights.begin(), weights.begin() + links, 0.0f);

    TrackedObject source = object();
    for (int link = 0; link < links; ++link) {
        UnitEnemy& enemy = *DamageTargetsList[link];
        hit(enemy, Power * (weights[link] / totalWeight), ArmorDestructionForce);
        if (LightningRenderer* bolt = bolts()[link]) bolt->SetTarget(source, enemy);
        source = enemy;
    }
}

// Enemies join in list order, not nearest first, until the chain is full. Gaps are measured from
// the target, not from the previous link: with a radius of 4, a gap of 1 weighs 0.75 and a gap of
// 4 weighs 0.
int Lightning::chooseChain() {
    UnitEnemy& target = *TargetUnitEnemy;
    DamageTargetsList[0] = &target;
    WeightCoefficientOfDamageList[0] = 1;

    int links = 1;
    for (UnitEnemy* enemy : engineLevel->targetList(target.PathLevelType)) {
        if (links >= DamageCountTargets) break;
        const float gap = distance(enemy->VirtualPosition, target.VirtualPosition);
        if (gap > FireRadius || enemy == &target || !enemy->isTargetable()) continue;
        DamageTargetsList[links] = enemy;
        WeightCoefficientOfDamageList[links++] = (FireRadius - gap) / FireRadius;
    }
    return links;
}

std::array<LightningRenderer*, 6> Lightning::bolts() const {
    return {lightningEffect1.get(), lightningEffect2.get(), lightningEffect3.get(),
            lightningEffect4.get(), lightningEffect5.get(), lightningEffect6.get()};
}

}  // namespace ember
