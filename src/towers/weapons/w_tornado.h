#pragma once

#include "towers/weapons/shell.h"

namespace ember {

/// The tornado's missile: it weaves along an arc to a point, or after an enemy, and bursts there.
class WTornado final : public Shell {
public:
    void Main() override;
    void AddWeaponToPool() override;

private:
    Vec2 weave() const override { return GetOffsetVector(); }
    void showHeight() override;
    void explode() override;
    /// Hell-fire's further explosions, which are only for the eye.
    void showRingOfFire();
};

}  // namespace ember
