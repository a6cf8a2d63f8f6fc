/*
 * Flies an aircraft at two rates: the routines move VirtualPosition in fixed steps, and onFrame
 * draws Model after it at the same speed. The course has to be set by enter or takeUp before a
 * routine is awaited, because the routines read the speed and the exit from it. What flight stores
 * is what takeUp reads back, so the two must change together.
 */
#include "strikes/kinds/aircraft.h"

#include "core/running_waits.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "towers/value_keys.h"

namespace ember {

void Aircraft::enter(Vec2 target, Vec2 entryOffset, const ValueDictionary& values) {
    // Comes first because isMoving reads the speed it sets. With a target at (10, 0) and an offset
    // of (-8, 0) the flight starts at (2, 0) and its exit is (20, 0).
    setCourse(target, target - 1.25f * entryOffset, values);
    VirtualPosition = target + entryOffset;
    Model->setPosition(VirtualPosition);
    if (isMoving()) Model->setAngle(headingOf(-entryOffset));
    show(true);
}

void Aircraft::setCourse(Vec2 target, Vec2 exit, const ValueDictionary& values) {
    target_ = target;
    exit_ = exit;
    speed_ = values[key::Velosity];
    if (isMoving() && ModelShadow)
        shadowVector = Managers::engineLevel->shadowVector * values[key::OffsetShadowPosition];
}

void Aircraft::takeUp(const SavedWave::FlyingStrike& flight, const ValueDictionary& values) {
    setCourse(flight.target, flight.exit, values);
    stage = flight.stage;
    dropped = flight.dropped;
    secondsLeft_ = flight.intervalLeft;
    VirtualPosition = flight.position;
    VirtualAngle = flight.heading;
    Model->setPosition(flight.modelPosition);
    Model->setAngle(flight.modelAngle);
    show(true);
}

SavedWave::FlyingStrike Aircraft::flight() const {
    return {.stage = stage,
            .target = target_,
            .exit = exit_,
            .position = VirtualPosition,
            .heading = VirtualAngle,
            .modelPosition = Model->position(),
            .modelAngle = Model->angle(),
            .dropped = dropped,
            .intervalLeft = secondsLeft_};
}

void Aircraft::show(bool isShown) {
    Model->setActive(isShown);
    if (ModelShadow) ModelShadow->setActive(isShown);
}

float Aircraft::stride() const {
    return speed_ * GameTime::fixedStep;
}

void Aircraft::MoveBomber(Vec2 targetPos) {
    VirtualPosition = moveTowards(VirtualPosition, targetPos, stride());
    VirtualAngle = headingOf(normalized(targetPos - VirtualPosition));
}

Routine Aircraft::flyUntilNear(Vec2 point, float gap) {
    // Without a speed the loop is skipped, so a launcher's wait ends at once instead of hanging.
    for (bool isClosingIn = isMoving(); isClosingIn;) {
        co_await nextRunningStep();
        const Vec2 before = VirtualPosition;
        MoveBomber(exit_);
        const Vec2 ahead = point - VirtualPosition;
        // The dot product turns negative once the point is passed, which ends the wait even when a
        // step jumps over the gap. With a stride of 2, a gap of 0.5 and the point 1 ahead, the
        // step lands 1 behind it: the length 1 still exceeds the gap, but the product is -2. A
        // step that no longer moves gives 0 and ends it too.
        isClosingIn = length(ahead) > gap + EngineDefine::EPSILON && dot(ahead, VirtualPosition - before) > 0;
    }
}

Routine Aircraft::approach(float distanceToTarget) {
    return flyUntilNear(target_, distanceToTarget);
}

Routine Aircraft::flyFor(float seconds) {
    secondsLeft_ = seconds;
    // Waits at least one step, even for 0 seconds. With a step of 0.02, a wait of 0.05 takes three
    // steps.
    do {
        co_await nextRunningStep();
        if (isMoving()) MoveBomber(exit_);
        secondsLeft_ -= GameTime::fixedStep;
    } while (secondsLeft_ > 0);
}

Routine Aircraft::flyOut() {
    co_await flyUntilNear(exit_, stride());
    // Set before the wait so that onFrame leaves the model where it is while the trails fade.
    isEndPosition = true;
    co_await runningFrameSeconds(StopAllParticle() + 0.01f);
    show(false);
}

float Aircraft::StopAllParticle() {
    float longest = 0;
    for (const Ref<ParticleSystem>& trail : ArrayParticle) {
        if (!trail) continue;
        trail->stop();
        longest = std::max(longest, trail->duration());
    }
    return longest;
}

void Aircraft::onFrame() {
    if (!Managers::isGameWork_cached || !isMoving() || isEndPosition) return;
    const float seconds = gameTime().delta();
    Model->setPosition(moveTowards(Model->position(), VirtualPosition, speed_ * seconds));
    // The turn is eased: a frame of 0.02 s gives a weight of 0.2 towards the heading of the last
    // step.
    Model->setAngle(lerpAngle(Model->angle(), VirtualAngle, 10 * seconds));
    if (ModelShadow) ModelShadow->setPosition(Model->position() + shadowVector);
}

}  // namespace ember
