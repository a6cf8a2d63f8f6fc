#pragma once

#include "towers/weapons/weapon.h"

namespace ember {

/// What a strike drops. It has no tower and no pool: it begins in its start hook and is destroyed after its end.
class StrikeWeapon : public Weapon {
public:
    void onFrame() override;

protected:
    /// Every frame while it is under way.
    virtual void showFlight() {}
    /// In the frame after it has finished.
    virtual void end() { RemoveWeapon(true); }

    float value(ValueKey key) const { return Dictionary_CurrentValue[key]; }
    /// "Power" within "FireRadiusWeapon".
    void blastAt(Vec2 centre);
    /// Only while the weapons' switch asks for it.
    static void reseed(Vec2 point);
};

}  // namespace ember
