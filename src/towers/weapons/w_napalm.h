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
};

}  // namespace ember
