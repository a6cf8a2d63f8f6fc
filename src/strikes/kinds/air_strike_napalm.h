#pragma once

#include "strikes/kinds/aimed_strike.h"
#include "strikes/kinds/aircraft.h"

namespace ember {

class SpriteRenderer;

/// A bomber that lays a line of fire from the target on, in the direction in which the pointer last moved.
class AirStrikeNapalm final : public AimedStrike {
public:
    Ref<Aircraft> aircraft;
    /// The mark, which points up.
    Ref<SpriteRenderer> spriteArrow;

    void UpgradeStrike(float upgradeLevel) override;
    using StrikeBase::Launching;
    void Launching(Vec2 targetPosition, Vec2 targetVector) override;
    std::optional<SavedWave::FlyingStrike> flight() const override;
    void takeUpFlight(const SavedWave::FlyingStrike& flight) override;

private:
    void setUp() override;
    void beginAim() override;
    void showAim(Vec2 target, Color color) override;
    void endAim(bool isLaunching) override;
    void release(Vec2 target) override;
    Routine RoutineLaunching(Vec2 targetPosition, Vec2 targetVector);
    /// From wherever the aircraft's stage stands.
    Routine fly();
    Routine waitInterval() override;
    void dropPatch();

    /// Where the pointer was when the direction was last taken.
    Vec2 anchor_{0};
    Vec2 direction_{0};
};

}  // namespace ember
