/*
 * Takes a direction from the drag of the pointer and flies a bomber along it, laying patches from
 * the target onwards. showAim keeps direction_ up to date, release logs it and passes it to
 * Launching, and RoutineLaunching places the aircraft behind the target on that course. From there
 * fly works through the aircraft's stages, and takeUpFlight enters it again for a saved flight.
 * The count of patches lives in the aircraft, not in the strike.
 */
#include "strikes/kinds/air_strike_napalm.h"

#include "core/managers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"

namespace ember {
namespace {

/// How far the pointer must move to give a new direction.
constexpr float shortestDrag = 0.5f;

}  // namespace

void AirStrikeNapalm::UpgradeStrike(float upgradeLevel) {
    // The charge is the strength itself: 1 gives the defaults, 3 triples power, burning power and
    // burning time and adds two patches. A charge of 0 changes nothing.
    scaleValues(upgradeLevel, {key::Power, key::BurningPower, key::BurningLifeTime}, key::FireRadiusWeapon,
                {key::MaxBomb});
}

void AirStrikeNapalm::setUp() {
    RadarObject->setActive(false);
}

void AirStrikeNapalm::beginAim() {
    // The anchor starts at the map's origin, so the first frame takes the direction from there to
    // the pointer if they are far enough apart.
    anchor_ = direction_ = {0, 0};
}

void AirStrikeNapalm::showAim(Vec2 target, Color color) {
    spriteArrow->color = color;
    // The anchor moves only when a direction is taken, so slow drags add up. From an anchor at (4,
    // 4), a pointer at (4.3, 4) changes nothing, while (4.6, 4) gives (1, 0) and becomes the new
    // anchor.
    if (distance(target, anchor_) >= shortestDrag) direction_ = normalized(target - std::exchange(anchor_, target));
    const float heading = direction_ == Vec2(0) ? 0 : headingOf(direction_);
    // The arrow only eases towards the heading, a tenth of the rest in a frame of 0.02 seconds.
    // The launch uses direction_, so an arrow that still turns does not bend the course.
    object().setAngle(lerpAngle(object().angle(), heading, 5 * gameTime().realDelta()));
}

void AirStrikeNapalm::endAim(bool isLaunching) {
    RadarObject->setActive(isLaunching);
}

void AirStrikeNapalm::release(Vec2 target) {
    Managers::engineLevel->ToGameLog("airstrike", StrikeName, 0, target, direction_);
    Launching(target, direction_);
}

void AirStrikeNapalm::Launching(Vec2 targetPosition, Vec2 targetVector) {
    if (takeLaunch()) startFlight(RoutineLaunching(targetPosition, targetVector));
}

Routine AirStrikeNapalm::RoutineLaunching(Vec2 targetPosition, Vec2 targetVector) {
    reseed(Vec2(targetPosition.x + targetPosition.y, targetVector.x + targetVector.y));
    // The map's size gives only the length of the run: stretched by it, the course would not be the arrow's.
    // An aircraft that cannot move begins over the target.
    const float run = value(key::Velosity) > 0 ? length(targetVector * Managers::engineLevel->GetMapSize()) : 0;
    // The minus puts the start behind the target. With a direction of (1, 0) and a map 30 wide,
    // the aircraft begins 30 to the left and flies right.
    aircraft->enter(targetPosition, -run * normalized(targetVector), Dictionary_CurrentValue);
    co_await fly();
}

Routine AirStrikeNapalm::fly() {
    using Stage = Aircraft::Stage;
    if (aircraft->stage == Stage::Approach) {
        co_await aircraft->approach(aircraft->stride());
        RadarObject->setActive(false);
        aircraft->stage = Stage::Drops;
    } else if (aircraft->stage == Stage::Drops) {
        // Saved in the wait after a drop.
        co_await aircraft->flyOn();
    }
    while (aircraft->stage == Stage::Drops && static_cast<float>(aircraft->dropped) < value(key::MaxBomb)) {
        dropPatch();
        // Counted before the wait, so that a save made during it does not lay the same patch
        // twice.
        ++aircraft->dropped;
        co_await waitInterval();
    }
    aircraft->stage = Stage::Leaving;
    co_await aircraft->flyOut();
    retire();
}

std::optional<SavedWave::FlyingStrike> AirStrikeNapalm::flight() const {
    if (!aircraft || !aircraft->Model->isActive() || aircraft->isEndPosition) return std::nullopt;
    SavedWave::FlyingStrike saved = aircraft->flight();
    saved.name = StrikeName;
    saved.chargeLevel = UpgradeLevel;
    return saved;
}

void AirStrikeNapalm::takeUpFlight(const SavedWave::FlyingStrike& flight) {
    // Comes before the arrow is switched below, since preparing the strike runs setUp, which hides
    // it.
    chargeAs(flight.chargeLevel);
    aircraft->takeUp(flight, Dictionary_CurrentValue);
    // Until the drops begin, the arrow marks the target.
    object().setPosition(flight.target);
    RadarObject->setActive(flight.stage == Aircraft::Stage::Approach);
    startFlight(fly());
}

Routine AirStrikeNapalm::waitInterval() {
    return aircraft->flyFor(value(key::TimeIntervalInCycle));
}

void AirStrikeNapalm::dropPatch() {
    reseed(aircraft->VirtualPosition);
    const float spread = Dictionary_DefaultValue[key::DispersionRadiusEnd];
    // The shift is along the map's x axis whatever the heading: a spread of 0.5 moves a patch at
    // most 0.5 to either side. Its target is left as createWeapon sets it, at the place where it
    // is made.
    const Vec2 aside{rng().range(-spread, spread), 0};
    createWeapon(WeaponTemplate, aircraft->VirtualPosition + aside, aircraft->Model->angle());
}

}  // namespace ember
