#pragma once

#include "towers/weapons/strike_weapon.h"

namespace ember {

/// A mine. It lies at its point until a ground or sea unit comes close, and bursts when its short fuse has burnt down.
class WBomberMine final : public StrikeWeapon {
public:
    static constexpr char objectTag[] = "WeaponMine";
    static constexpr float DetonatorRadiusGround = 0.75f;
    static constexpr float DetonatorRadiusSea = 1;

    /// The fuse is lit, and has this many seconds left.
    bool detonatorStart = false;
    float TimerDetonator = 0.5f;

    void DetonatorMine() { detonatorStart |= status != UnitStatus::Remove; }

    void onStart() override;
    void onFixedStep() override;

private:
    void addState(SavedWave::DroppedWeapon& saved) const override;
    /// A lit fuse taken up from a saved wave waits for the battle to run: the saved one burnt on in play, and the
    /// steps of a level being set up are none of it.
    bool isFuseHeldForPlay_ = false;
    bool isTouchedBy(const std::vector<UnitEnemy*>& enemies, float radius) const;
};

}  // namespace ember
