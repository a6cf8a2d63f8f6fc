#pragma once

#include "towers/weapons/strike_weapon.h"

namespace ember {

/// A bomb: it falls straight to its point, at a speed of its own, and bursts there.
class WBomber : public StrikeWeapon {
public:
    /// World units a second. A weapon without a speed arrives at once.
    float WeaponVelosity = 0;

    void onStart() override;
    void onFixedStep() override;

protected:
    virtual bool hasArrived() { return CheckEnd(); }
    /// One fixed step.
    virtual void fly();
    virtual void burst() { blastAt(TargetPoint); }
    void showFlight() override;
    void addState(SavedWave::DroppedWeapon& saved) const override { saved.speed = WeaponVelosity; }
    /// Once its speed is set.
    void takeUpSaved();
};

/// A bomb whose blast also slows: the further from its centre, the harder and the shorter.
class WBomberEmp final : public WBomber {
    void burst() override;
};

/// A missile that weaves to its point, and can turn only so fast.
class WMissleNuclear final : public WBomber {
public:
    void onStart() override;

private:
    bool hasArrived() override { return CheckEnd(1); }
    void fly() override;
    void showFlight() override;
};

}  // namespace ember
