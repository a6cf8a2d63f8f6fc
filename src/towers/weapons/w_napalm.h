#pragma once

#include "towers/weapons/strike_weapon.h"

namespace ember {

/// A patch of burning ground. It hits once, and then sets alight whatever is in it for "BurningLifeTime". Its
/// `WeaponType` is `FLAME`.
class WNapalm final : public StrikeWeapon {
public:
    /// Carries the flames. May be missing.
    Ref<Object> NapalmObject;

    void onStart() override;

private:
    Routine burn();
    void scorch(float damage);
    void end() override;
    void addState(SavedWave::DroppedWeapon& saved) const override;

    /// Seconds left of its burning, and of the wait for its next burn.
    float life_ = 0;
    float waitLeft_ = 0;
};

}  // namespace ember
