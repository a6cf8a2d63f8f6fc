#pragma once

#include "towers/weapons/strike_weapon.h"

namespace ember {

class LightningRenderer;

/// A ball of lightning that wanders about where it was dropped, strikes the enemies near it and bursts when its life is
/// over. Until then it is in the tower registry, where its strike has put it.
class WLightningFireBall final : public StrikeWeapon {
public:
    /// A bolt for each enemy that it can strike at a time.
    std::vector<Ref<LightningRenderer>> lightningEffects;
    Ref<AudioSource> sndLightningFire;
    /// World units a second, on the present leg.
    float WeaponVelosity = 0;

    void StopLightning();
    /// Only there so that the event has a listener whenever the registry is not empty.
    void OnTowerBaseRadius(bool /*isEnable*/) {}

    void onCreate() override;
    void onStart() override;
    void onFixedStep() override;

private:
    bool isAlive() const { return status == UnitStatus::Working; }
    void showFlight() override;
    void end() override;

    Routine LightningFire();
    bool hasEnemies() const;
    void chooseTargets();
    void strikeTargets();
    void dropSpentBolts();

    Routine WeaponUpdate();
    void chooseLeg();
    void addState(SavedWave::DroppedWeapon& saved) const override;

    /// Where its routines stand, so that a saved wave can hold them: what is left of the reload after a strike, of
    /// the wait before it first moves, and whether it waits (0), moves on a leg (1) or is between two (2).
    float reloadLeft_ = 0;
    float delayLeft_ = 0;
    int phase_ = 0;

    /// The enemies of this cycle, and how near each is: 1 at the ball and 0 at the end of its reach.
    std::vector<EnemyRef> DamageTargetsList;
    std::vector<float> WeightCoefficientOfDamageList;
};

}  // namespace ember
