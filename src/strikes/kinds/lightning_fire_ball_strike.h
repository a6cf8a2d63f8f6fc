#pragma once

#include "strikes/kinds/circle_strike.h"

namespace ember {

/// Releases fire-balls around the target, which join the tower registry and fight on by themselves.
class LightningFireBallStrike final : public CircleStrike {
public:
    void UpgradeStrike(float upgradeLevel) override;
    void takeUpFlight(const SavedWave::FlyingStrike& flight) override;

private:
    float radarRadius() const override { return value(key::FireRadiusWeapon); }
    Routine RoutineLaunching(Vec2 targetPosition) override;
    void adopt(StrikeWeapon& ball) override;
    void releaseBall(int index, Vec2 target);
};

}  // namespace ember
