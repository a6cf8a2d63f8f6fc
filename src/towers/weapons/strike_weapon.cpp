/*
 * Holds what dropped weapons share: the step from finished to removed, and the copying of a flight
 * into and out of a saved wave. A kind marks itself finished, and the next frame here calls its
 * end hook. state() and takeUpFlight() mirror each other, so a flight field added to one must be
 * added to the other.
 */
#include "towers/weapons/strike_weapon.h"

#include "core/data_manager.h"
#include "engine/scene/random.h"
#include "towers/point_seed.h"

namespace ember {

void StrikeWeapon::onFrame() {
    if (isUnderWay()) showFlight();
    if (status != UnitStatus::Finish) return;
    // Set before end(), so that a later frame does not end it a second time.
    status = UnitStatus::Remove;
    end();
}

std::optional<SavedWave::DroppedWeapon> StrikeWeapon::state() const {
    // A weapon that was dropped without a strike's name is left out of the save as well.
    if (status != UnitStatus::Working || strikeName.empty()) return std::nullopt;
    SavedWave::DroppedWeapon saved{.strike = strikeName,
                                   .chargeLevel = strikeCharge,
                                   .position = VirtualPosition,
                                   .heading = VirtualAngle,
                                   .target = TargetPoint,
                                   .start = startPoint,
                                   .startDistance = beginTargetDistance,
                                   .stride = DistanceCurrentFrame,
                                   .lifeTime = LifeTime,
                                   .weave = offsetMissleVector,
                                   .weaveLength = MaxTargetDistance,
                                   .number = numberMissle};
    addState(saved);
    return saved;
}

void StrikeWeapon::takeUpFlight() {
    // Throws when there is no saved state, so callers check saved() first.
    const SavedWave::DroppedWeapon& flight = saved_.value();
    VirtualPosition = flight.position;
    VirtualAngle = flight.heading;
    TargetPoint = flight.target;
    startPoint = flight.start;
    beginTargetDistance = flight.startDistance;
    DistanceCurrentFrame = flight.stride;
    LifeTime = flight.lifeTime;
    offsetMissleVector = flight.weave;
    MaxTargetDistance = flight.weaveLength;
    numberMissle = flight.number;
    // Places the object too, so that what is drawn begins at the saved spot and not where it was
    // created.
    object().setPosition(VirtualPosition);
    object().setAngle(VirtualAngle);
}

void StrikeWeapon::blastAt(Vec2 centre) {
    AreaDamageEnemies(centre, value(key::FireRadiusWeapon), value(key::Power));
}

void StrikeWeapon::reseed(Vec2 point) {
    // Makes the random draws that follow depend on the point.
    if (DataManager::IS_INIT_RANDOM_WEAPON) rng().seed(seedOf(point));
}

}  // namespace ember
