#pragma once

#include <cstdint>

#include "level/pool.h"
#include "towers/weapons/weapon.h"

namespace ember {

/// A tower's projectile. It lives many flights through one of the level's pools.
class Shell : public Weapon {
public:
    /// World units a second.
    float WeaponVelosity = 0;
    /// The enemy that it homes on, if any.
    EnemyRef targetEnemy;

    /// Before `Main`: has the shell follow an enemy, and books damage on that enemy for as long as it flies.
    void homeOn(UnitEnemy& enemy, float bookedDamage);
    /// Begins the flight, once the launch fields are set.
    virtual void Main();

    void onFixedStep() override;
    void onFrame() override;

protected:
    virtual bool hasArrived() { return CheckEnd(); }
    /// What the kind adds to `TargetPoint` in this step.
    virtual Vec2 weave() const { return {}; }
    /// Shows how high the shell flies.
    virtual void showHeight() = 0;
    /// Deals the damage; unless overridden, to an area.
    virtual void strike();
    virtual void explode() { RemoveWeapon(true); }
    void returnTo(Pool<Shell>& pool);

private:
    void releaseBooking();

    float bookedDamage_ = 0;
    /// The fixed step in which it was launched, which it sits out, whether it came new or from the pool.
    std::uint64_t launchStep_ = 0;
};

}  // namespace ember
