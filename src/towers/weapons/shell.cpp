#include "towers/weapons/shell.h"

#include "engine/scene/scene.h"

namespace ember {
namespace {

/// What hell-fire multiplies a blast's radius and power by.
constexpr float hellFireFactor = 3;

}  // namespace

void Shell::homeOn(UnitEnemy& enemy, float bookedDamage) {
    Target = enemy;
    targetEnemy = enemy;
    bookedDamage_ = bookedDamage;
    enemy.theoreticalDamage += bookedDamage;
}

void Shell::Main() {
    launchStep_ = gameTime().stepCount();
    Init();
    WeaponVelosity = Dictionary_CurrentValue[key::WeaponVelosity];
}

// A shell that a tower launched in this step would fly in it only if it came from the pool and after the tower in the
// order of the world's objects: history that no saved wave holds.
void Shell::onFixedStep() {
    if (!isUnderWay() || gameTime().stepCount() == launchStep_) return;
    if (hasArrived()) {
        status = UnitStatus::Finish;
        // First, or a blast would pass over the very enemy that it is meant to kill.
        releaseBooking();
        return strike();
    }
    beginStep(WeaponVelosity);
    if (Target) TargetPoint = Target.battlePosition();
    const Vec2 offset = weave();
    MoveWeapon(offset);
    RotateWeapon(offset);
}

void Shell::onFrame() {
    if (isUnderWay()) {
        chase(WeaponVelosity);
        showHeight();
    }
    if (status == UnitStatus::Finish) {
        status = UnitStatus::Remove;
        explode();
    }
    if (status == UnitStatus::Remove) {
        DisableDelayTimeLeft -= gameTime().delta();
        if (DisableDelayTimeLeft <= 0) DisableWeapon();
    }
}

void Shell::strike() {
    const std::optional<float> radius = Dictionary_CurrentValue.find(key::FireRadiusWeapon);
    const float factor = isHellFire ? hellFireFactor : 1;
    if (radius) AreaDamageEnemies(TargetPoint, *radius * factor, Dictionary_CurrentValue[key::Power] * factor);
}

void Shell::releaseBooking() {
    if (targetEnemy) targetEnemy->theoreticalDamage = std::max(targetEnemy->theoreticalDamage - bookedDamage_, 0.0f);
}

void Shell::returnTo(Pool<Shell>& pool) {
    Target = {};
    targetEnemy = {};
    pool.put(*this);
}

}  // namespace ember
