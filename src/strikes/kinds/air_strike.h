#pragma once

#include "strikes/kinds/aircraft.h"
#include "strikes/kinds/circle_strike.h"

namespace ember {

/// A bomber that comes from any side and drops its first weapon on the target and the others on a ring around it.
/// With a "Velosity" of 0 the weapons fly all the way from where it would have entered.
class AirStrike final : public CircleStrike {
public:
    Ref<Aircraft> aircraft;
    /// Stands in for `WeaponTemplate` while the finer explosions are switched on. May be missing.
    Template WeaponTemplateUltraHD;

    void UpgradeStrike(float upgradeLevel) override;
    std::optional<SavedWave::FlyingStrike> flight() const override;
    void takeUpFlight(const SavedWave::FlyingStrike& flight) override;

private:
    float radarRadius() const override;
    void endAim(bool isLaunching) override;
    const Template& weaponTemplate() const override;
    Routine RoutineLaunching(Vec2 targetPosition) override;
    /// From wherever the aircraft's stage stands.
    Routine fly();
    Routine waitInterval() override;
    void drop(int index);
    Vec2 landingPoint(int index) const;

    Vec2 target_{0};
    /// How near the target the drops begin.
    float distanceToTarget_ = 0;

    int countAllMissle = 0;
    /// The axis on which the last weapon weaves. Every second one mirrors the one before.
    Vec2 offsetMissleVector{0};
};

}  // namespace ember
