/*
 * Flies a bomber to the target and drops its weapons one by one around it. RoutineLaunching draws
 * the side of entry and hands over to fly, which runs through the aircraft's stages: approach,
 * drops, leaving. A flight from a saved wave enters the same routine at its saved stage, after
 * takeUpFlight has restored the charge, target and counters. The aircraft holds the stage and its
 * own movement, while the strike holds the drop distance and the weave.
 */
#include "strikes/kinds/air_strike.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "towers/weapons/strike_weapon.h"

namespace ember {
namespace {

Vec2 randomDirection() {
    return rotated({1, 0}, rng().range(0.0f, 360.0f));
}

}  // namespace

void AirStrike::UpgradeStrike(float upgradeLevel) {
    // The charge counts from 0, which gives the defaults. Charge 2 means strength 3: triple power,
    // a fifth more radius and two more bombs.
    scaleValues(upgradeLevel + 1, {key::Power}, key::FireRadiusWeapon, {key::MaxBomb});
}

float AirStrike::radarRadius() const {
    // Reaches from the target to the ring of drops and on by one blast: a ring of 3 and a blast of
    // 2 give 5.
    return value(key::FireRadiusWeapon) + value(key::DispersionRadiusEnd);
}

void AirStrike::endAim(bool isLaunching) {
    radarLineBomber->setEnabled(false);
    // The effects go on marking the target until the bomber is there.
    if (!isLaunching) clearRadar();
}

const Template& AirStrike::weaponTemplate() const {
    // takeUpWeapon asks here too, so a weapon from a save takes the look that is switched on now.
    return DataManager::ULTRA_HD_EXPLOSION && WeaponTemplateUltraHD ? WeaponTemplateUltraHD : WeaponTemplate;
}

Routine AirStrike::RoutineLaunching(Vec2 targetPosition) {
    // Has to precede the draw of the direction, so that the side of entry follows from the target.
    reseed(targetPosition);
    const Vec2 entryOffset = randomDirection() * Managers::engineLevel->GetMapSize();
    target_ = targetPosition;
    // With an entry 40 away and a percentage of 25, the drops begin 10 from the target.
    distanceToTarget_ = length(entryOffset) * value(key::DistancePercentToTarget) / 100;
    aircraft->enter(targetPosition, entryOffset, Dictionary_CurrentValue);
    co_await fly();
}

Routine AirStrike::fly() {
    using Stage = Aircraft::Stage;
    if (aircraft->stage == Stage::Approach) {
        co_await aircraft->approach(distanceToTarget_);
        clearRadar();
        aircraft->stage = Stage::Drops;
    } else if (aircraft->stage == Stage::Drops) {
        // Saved in the wait after a drop.
        co_await aircraft->flyOn();
    }
    // A flight taken up while leaving skips the loop by its stage. Otherwise the restored count
    // makes it drop only what is left.
    while (aircraft->stage == Stage::Drops && static_cast<float>(countAllMissle) < value(key::MaxBomb)) {
        drop(countAllMissle);
        co_await waitInterval();
    }
    aircraft->stage = Stage::Leaving;
    co_await aircraft->flyOut();
    retire();
}

std::optional<SavedWave::FlyingStrike> AirStrike::flight() const {
    if (!aircraft || !aircraft->Model->isActive() || aircraft->isEndPosition) return std::nullopt;
    SavedWave::FlyingStrike saved = aircraft->flight();
    saved.name = StrikeName;
    saved.chargeLevel = UpgradeLevel;
    saved.dropDistance = distanceToTarget_;
    saved.weave = offsetMissleVector;
    return saved;
}

void AirStrike::takeUpFlight(const SavedWave::FlyingStrike& flight) {
    // Sets the values first, because the aircraft and the radius of the mark below are taken from
    // them.
    chargeAs(flight.chargeLevel);
    target_ = flight.target;
    distanceToTarget_ = flight.dropDistance;
    countAllMissle = flight.dropped;
    offsetMissleVector = flight.weave;
    aircraft->takeUp(flight, Dictionary_CurrentValue);
    // Until the bomber is there, the effects mark its target.
    object().setPosition(target_);
    if (flight.stage == Aircraft::Stage::Approach) {
        RadarObject->setActive(true);
        radarLineBomber->setEnabled(false);
        SetBomberParticleRadar(radarRadius());
    }
    startFlight(fly());
}

Routine AirStrike::waitInterval() {
    // The bomber keeps flying between two drops, where the base class would merely wait.
    return aircraft->flyFor(value(key::TimeIntervalInCycle));
}

void AirStrike::drop(int index) {
    reseed(aircraft->VirtualPosition);
    Weapon& weapon =
        createWeapon(weaponTemplate(), aircraft->VirtualPosition + rng().pair(-1, 1), aircraft->Model->angle());

    weapon.numberMissle = aircraft->dropped = ++countAllMissle;
    // Weapons 1 and 2 get a random axis and its opposite, 3 and 4 a new pair. A save therefore has
    // to keep the last axis.
    offsetMissleVector = countAllMissle % 2 == 1 ? randomDirection() : -offsetMissleVector;
    weapon.offsetMissleVector = offsetMissleVector;
    weapon.VirtualAngle = aircraft->VirtualAngle;
    weapon.MaxTargetDistance = distanceToTarget_;
    weapon.TargetPoint = landingPoint(index);
}

Vec2 AirStrike::landingPoint(int index) const {
    // Index 0 is the centre and has no place on the ring, whose indexes start at 1.
    if (index == 0) return target_ + rng().pair(-0.15f, 0.15f);
    // The extra reach is drawn for each axis. With a ring of 3, a weapon sent straight along one
    // axis lands 2.7 to 3.9 from the target on it.
    const Vec2 reach = value(key::DispersionRadiusEnd) + rng().pair(0, 0.6f);
    return target_ + reach * ringDirection(index) + rng().pair(-0.3f, 0.3f);
}

}  // namespace ember
