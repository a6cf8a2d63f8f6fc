#pragma once

#include "strikes/kinds/circle_strike.h"

namespace ember {

/// Lays one mine near the target and the others on a ring around it.
class MineStrike final : public CircleStrike {
public:
    void UpgradeStrike(float upgradeLevel) override;
    void takeUpFlight(const SavedWave::FlyingStrike& flight) override;

private:
    float radarRadius() const override;
    Routine RoutineLaunching(Vec2 targetPosition) override;
    void layMine(int index, Vec2 target);
};

}  // namespace ember
