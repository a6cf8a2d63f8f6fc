#include "strikes/kinds/air_strike.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "towers/weapons/weapon.h"

namespace ember {
namespace {

Vec2 randomDirection() {
    return rotated({1, 0}, rng().range(0.0f, 360.0f));
}

}  // namespace

void AirStrike::UpgradeStrike(float upgradeLevel) {
    scaleValues(upgradeLevel + 1, {key::Power}, key::FireRadiusWeapon, {key::MaxBomb});
}

float AirStrike::radarRadius() const {
    return value(key::FireRadiusWeapon) + value(key::DispersionRadiusEnd);
}

void AirStrike::endAim(bool isLaunching) {
    radarLineBomber->setEnabled(false);
    // The effects go on marking the target until the bomber is there.
    if (!isLaunching) clearRadar();
}

Routine AirStrike::RoutineLaunching(Vec2 targetPosition) {
    reseed(targetPosition);
    const Vec2 entryOffset = randomDirection() * Managers::engineLevel->GetMapSize();
    const float distanceToTarget = length(entryOffset) * value(key::DistancePercentToTarget) / 100;
    aircraft->enter(targetPosition, entryOffset, Dictionary_CurrentValue);
    co_await aircraft->approach(distanceToTarget);

    clearRadar();
    co_await releaseInTurn([&](int index) { drop(index, targetPosition, distanceToTarget); });
    co_await aircraft->flyOut();
    retire();
}

Routine AirStrike::waitInterval() {
    return aircraft->flyFor(value(key::TimeIntervalInCycle));
}

void AirStrike::drop(int index, Vec2 target, float distanceToTarget) {
    reseed(aircraft->VirtualPosition);
    const Template& recipe =
        DataManager::ULTRA_HD_EXPLOSION && WeaponTemplateUltraHD ? WeaponTemplateUltraHD : WeaponTemplate;
    Weapon& weapon = createWeapon(recipe, aircraft->VirtualPosition + rng().pair(-1, 1), aircraft->Model->angle());

    weapon.numberMissle = ++countAllMissle;
    offsetMissleVector = countAllMissle % 2 == 1 ? randomDirection() : -offsetMissleVector;
    weapon.offsetMissleVector = offsetMissleVector;
    weapon.VirtualAngle = aircraft->VirtualAngle;
    weapon.MaxTargetDistance = distanceToTarget;
    weapon.TargetPoint = landingPoint(index, target);
}

Vec2 AirStrike::landingPoint(int index, Vec2 target) const {
    if (index == 0) return target + rng().pair(-0.15f, 0.15f);
    const Vec2 reach = value(key::DispersionRadiusEnd) + rng().pair(0, 0.6f);
    return target + reach * ringDirection(index) + rng().pair(-0.3f, 0.3f);
}

}  // namespace ember
