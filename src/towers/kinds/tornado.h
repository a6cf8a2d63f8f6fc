#pragma once

#include "towers/kinds/shell_tower.h"

namespace ember {

/// Fires volleys of missiles that weave their way to where the target stands, in mirrored pairs.
class Tornado final : public VolleyTower {
public:
    /// For stage 0, and from stage 1 on.
    std::vector<Ref<Object>> FirePoints1, FirePoints2;

    void StartHellFire() override;
    void TowerFire() override;

    /// Where its mirrored pairs stand: what a saved wave holds of them.
    struct Weave {
        int shotsFired = 0;
        Vec2 axis{0};
    };
    Weave weave() const { return {countAllMissle, offsetMissleVector}; }
    void takeUpWeave(Weave weave) {
        countAllMissle = weave.shotsFired;
        offsetMissleVector = weave.axis;
    }

private:
    void chooseWeave();
    void armForHellFire(Shell& missile);

    /// The weave axis of the last shot.
    Vec2 offsetMissleVector{0};
    /// The shots of this hell-fire that are still to home on their target.
    int HomingMissilesCount = 0;
};

}  // namespace ember
