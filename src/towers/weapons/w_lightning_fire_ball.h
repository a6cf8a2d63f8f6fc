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

    /// The enemies of this cycle, and how near each is: 1 at the ball and 0 at the end of its reach.
    std::vector<EnemyRef> DamageTargetsList;
    std::vector<float> WeightCoefficientOfDamageList;
};

}  // namespace ember
