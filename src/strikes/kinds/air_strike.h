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

private:
    float radarRadius() const override;
    void endAim(bool isLaunching) override;
    Routine RoutineLaunching(Vec2 targetPosition) override;
    Routine waitInterval() override;
    void drop(int index, Vec2 target, float distanceToTarget);
    Vec2 landingPoint(int index, Vec2 target) const;

    int countAllMissle = 0;
    /// The axis on which the last weapon weaves. Every second one mirrors the one before.
    Vec2 offsetMissleVector{0};
};

}  // namespace ember
