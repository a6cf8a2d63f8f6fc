/*
 * Lays mines in turn through layMine, for a fresh launch as for a saved flight, whose release
 * state is restored first.
 */
#include "strikes/kinds/mine_strike.h"

#include "engine/scene/random.h"

namespace ember {

void MineStrike::UpgradeStrike(float upgradeLevel) {
    scaleValues(upgradeLevel, {key::Power}, key::FireRadiusWeapon, {key::MaxBomb});
}

float MineStrike::radarRadius() const {
    return value(key::FireRadiusWeapon) + Dictionary_DefaultValue[key::DispersionRadius];
}

void MineStrike::takeUpFlight(const SavedWave::FlyingStrike& flight) {
    takeUpRelease(flight);
    startFlight(RoutineLaunching(flight.target));
}

Routine MineStrike::RoutineLaunching(Vec2 targetPosition) {
    co_await releaseInTurn([&](int index) { layMine(index, targetPosition); });
    retire();
}

void MineStrike::layMine(int index, Vec2 target) {
    // The place and angle of a mine follow from the target and its index, whatever was drawn
    // before.
    reseed(target + static_cast<float>(index));
    const float depth = Dictionary_DefaultValue[key::DispersionRadius];
    // With a radius of 3 and a dispersion of 1, the first mine lies within 0.5 of the target on
    // each axis and the others are set 2 to 2.5 out along their direction.
    const Vec2 offset = index == 0 ? rng().pair(-depth / 2, depth / 2)
                                   : (value(key::FireRadiusWeapon) - rng().pair(0.5f, depth)) * ringDirection(index);
    createWeapon(WeaponTemplate, target + offset, rng().range(0.0f, 360.0f));
}

}  // namespace ember
