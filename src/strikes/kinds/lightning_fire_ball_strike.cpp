/*
 * Releases fire-balls in turn and registers each with the towers through adopt. A fresh launch and
 * a saved flight share RoutineLaunching.
 */
#include "strikes/kinds/lightning_fire_ball_strike.h"

#include "core/managers.h"
#include "engine/scene/random.h"
#include "towers/engine_tower.h"
#include "towers/weapons/strike_weapon.h"

namespace ember {

void LightningFireBallStrike::UpgradeStrike(float upgradeLevel) {
    scaleValues(upgradeLevel, {key::Power, key::LightningPower}, key::FireRadiusWeapon, {key::MaxBomb});
}

void LightningFireBallStrike::takeUpFlight(const SavedWave::FlyingStrike& flight) {
    // The release state has to be restored before the routine starts, because the routine goes on
    // from it.
    takeUpRelease(flight);
    startFlight(RoutineLaunching(flight.target));
}

Routine LightningFireBallStrike::RoutineLaunching(Vec2 targetPosition) {
    co_await releaseInTurn([&](int index) { releaseBall(index, targetPosition); });
    retire();
}

void LightningFireBallStrike::releaseBall(int index, Vec2 target) {
    // Seeding by target and index ties each ball's spot to those two, not to the balls released
    // before it.
    reseed(target + static_cast<float>(index));
    const float spread = Dictionary_DefaultValue[key::DispersionRadius];
    // With a spread of 4 the first ball lands within 2 of the target on each axis, while the
    // others are thrown by factors from -4 to 4 along their ring direction.
    const Vec2 offset =
        index == 0 ? rng().pair(-spread / 2, spread / 2) : rng().pair(-spread, spread) * ringDirection(index);

    StrikeWeapon& ball = createWeapon(WeaponTemplate, target + offset);
    ball.MaxTargetDistance = value(key::FireRadiusWeapon);
    adopt(ball);
}

void LightningFireBallStrike::adopt(StrikeWeapon& ball) {
    Managers::engineTower->TowerCreateHandler(ball, false);
}

}  // namespace ember
