/*
 * Starts particles and keeps track of when the last of them dies; where they have got to is worked
 * out in drawing. Once a frame onAnimate passes the elapsed time to emitOver, which finds the
 * emitter and its move, and advanceRun turns these into births through emitBursts and emit. Ages
 * are measured against clock_, and the system idles once emission is over and clock_ has reached
 * lastDeathAt_. A system enters itself in parts_ of the one above it in onCreate, and play, stop
 * and clear pass down that way.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace ember {
namespace {

constexpr float prewarmStep = 0.1f;
/// An object that moves further in one frame was put somewhere else, and leaves no particles on the way.
constexpr float longestMove = 8;

int systemsCreated = 0;

struct Launch {
    Vec2 offset;
    Vec2 direction;
};

// A disc or ring launches outwards and ignores heading and spread; other shapes launch along the
// heading, up to spread to either side. The square root covers a disc evenly: the inner half of
// the radius is a quarter of the area, and sqrt(0.25) = 0.5 gives it a quarter of the births.
Launch launchFrom(const EmitterShape& shape, Random& random) {
    if (shape.kind == EmitterShape::Disc || shape.kind == EmitterShape::Ring) {
        const Vec2 outwards = random.onUnitCircle();
        const float reach = shape.kind == EmitterShape::Ring ? 1 : std::sqrt(random.value());
        return {outwards * (shape.radius * reach), outwards};
    }
    const Vec2 offset = shape.kind == EmitterShape::Box ? shape.size * (Vec2{random.value(), random.value()} - 0.5f)
                                                        : random.insideUnitCircle() * shape.radius;
    return {offset, directionOf(shape.heading + random.range(-shape.spread, shape.spread))};
}

/// A range as shares of its upper end.
Between<float> sharesOf(Between<float> range) {
    // A range of 2 to 4 gives 0.5 to 1, so once the game sets startLifetime to 8, emit picks from
    // 4 to 8. An upper end of zero cannot be divided by and gives 1 to 1.
    return {range.high > 0 ? range.low / range.high : 1, 1};
}

}  // namespace

// settings_ is the last member declared, so the other fields are filled before the move takes the
// settings away.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : startLifetime(settings.lifetime.high),
      startSize(settings.size.high),
      emissionRate(settings.rate),
      maxParticles(settings.maxParticles),
      random_(++systemsCreated),
      settings_(std::move(settings)) {
    sortingLayer = settings_.layer;
    sortingOrder = settings_.order;
    // emit picks an index into this list and drawParticle uses it unchecked, so it must not be
    // empty.
    if (settings_.sprites.empty()) settings_.sprites.push_back(Sprite::white());
}

void ParticleSystem::play() {
    if (!emitting_ || !settings_.loop) startRun();
    forEachPart(&ParticleSystem::play);
}

void ParticleSystem::stop() {
    emitting_ = false;
    forEachPart(&ParticleSystem::stop);
}

void ParticleSystem::clear() {
    particles_.clear();
    lastDeathAt_ = clock_;
    forEachPart(&ParticleSystem::clear);
}

bool ParticleSystem::isPlaying() const {
    return emitting_ || std::ranges::any_of(parts_, [](const auto& part) { return part && part->isPlaying(); });
}

bool ParticleSystem::isAlive() const {
    return isBusy() || std::ranges::any_of(parts_, [](const auto& part) { return part && part->isAlive(); });
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(std::ranges::count_if(particles_, [&](const Particle& one) { return !isDead(one); }));
}

void ParticleSystem::onCreate() {
    auto* whole = object().parent() ? object().parent()->findAbove<ParticleSystem>() : nullptr;
    if (!whole) return;
    whole->parts_.emplace_back(this);
    // A part created during the run has missed play, so it joins here.
    if (whole->emitting_) startRun();
}

void ParticleSystem::onEnable() {
    if (settings_.playOnEnable) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::onAnimate() {
    if (!isBusy()) return;
    const float seconds = settings_.realTime ? gameTime().realDelta() : gameTime().delta();
    if (seconds <= 0) return;
    if (emitting_)
        emitOver(seconds);
    else
        clock_ += seconds;
}

void ParticleSystem::forEachPart(void (ParticleSystem::*action)()) {
    for (const auto& part : parts_)
        if (part) (*part.*action)();
}

// Nothing is emitted yet: whoever starts a system may still place, turn and size it in the same frame.
void ParticleSystem::startRun() {
    // The last run's particles may still be alive, as when smoke puffs again before the last puff has cleared.
    particles_.reserve(std::min(2 * mostAliveAtOnce(), static_cast<std::size_t>(std::max(maxParticles, 0))));
    emitting_ = true;
    // Tells the first emitOver to prewarm and to ignore lastPosition_, which may date from an
    // earlier run.
    runIsFresh_ = true;
    runTime_ = 0;
    // A slow, steady system shows its first particle at once.
    owed_ = 0.999f;
}

std::size_t ParticleSystem::mostAliveAtOnce() const {
    int count = ceilToInt(settings_.rate * settings_.lifetime.high) + 2;
    for (const Burst& burst : settings_.bursts) count += burst.count;
    return static_cast<std::size_t>(std::min(count, settings_.maxParticles));
}

void ParticleSystem::emitOver(float seconds) {
    Emitter emitter;
    const Placement space = object().placement();
    const Vec2 position = space.origin;
    // In local space the emitter stays at the origin, unturned, and draw applies the object's
    // placement. Otherwise a particle keeps the place, angle and scale that the object had at its
    // birth.
    if (!settings_.localSpace) emitter = {position, object().angle(), length(Vec2(space.x))};

    const bool isFresh = std::exchange(runIsFresh_, false);
    if (isFresh && settings_.prewarm)
        for (float warmed = 0; warmed < startLifetime && emitting_; warmed += prewarmStep)
            advanceRun(emitter, {0, 0}, prewarmStep);

    const Vec2 move = position - std::exchange(lastPosition_, position);
    advanceRun(emitter, isFresh || length(move) > longestMove ? Vec2(0) : move, seconds);
}

// The clock goes first, as births are dated back from the end of the step. runTime_ goes last, as
// the bursts and emittingFor count from its start.
void ParticleSystem::advanceRun(const Emitter& emitter, Vec2 move, float seconds) {
    clock_ += seconds;
    emitBursts(emitter, seconds);

    const float emittingFor = settings_.loop ? seconds : std::clamp(settings_.duration - runTime_, 0.0f, seconds);
    const float due = emissionRate * emittingFor + settings_.ratePerDistance * length(move);
    // Births are spread over the frame and the way moved in it, so that a fast object leaves an even trail.
    for (owed_ += due; due > 0 && owed_ >= 1;) {
        // With 0.5 owed and 2 due, births come 1.5 / 2 = 0.75 and 0.5 / 2 = 0.25 of the step ago,
        // and 0.5 stays owed.
        owed_ -= 1;
        const float shareAgo = std::min(owed_ / due, 1.0f);
        Emitter then = emitter;
        if (!settings_.localSpace) then.position -= move * shareAgo;
        emit(then, seconds * shareAgo);
    }

    runTime_ += seconds;
    if (runTime_ < settings_.duration) return;
    emitting_ = settings_.loop;
    // What the step ran over is dropped: a loop has to begin at exactly 0, or its bursts at time 0
    // would be missed.
    runTime_ = 0;
}

// The window includes its start but not its end, so a burst on the border between two steps fires
// once.
void ParticleSystem::emitBursts(const Emitter& emitter, float seconds) {
    for (const Burst& burst : settings_.bursts)
        if (burst.time >= runTime_ && burst.time < runTime_ + seconds)
            for (int i = 0; i < burst.count; ++i) emit(emitter, 0);
}

void ParticleSystem::emit(const Emitter& emitter, float age) {
    // Dead particles must not count against maxParticles or make the vector grow. If the living
    // fill it, the birth is dropped.
    if (particles_.size() == particles_.capacity() || std::ssize(particles_) >= maxParticles) removeDead();
    if (std::ssize(particles_) >= maxParticles || startLifetime <= 0) return;
    // More are alive than the run was expected to have, as when a trail moves fast: growing once to the most that
    // may be alive keeps a pooled system from allocating again in its later lives.
    if (particles_.size() == particles_.capacity()) particles_.reserve(static_cast<std::size_t>(maxParticles));

    const Launch launch = launchFrom(settings_.shape, random_);
    const Vec2 up = directionOf(emitter.angle);
    const auto turned = [&](Vec2 local) { return up * local.y - leftOf(up) * local.x; };
    const Particle& born =
        particles_.emplace_back(Particle{.bornAt = clock_ - age,
                                         .lifetime = startLifetime * pick(sharesOf(settings_.lifetime)),
                                         .origin = emitter.position,
                                         .scale = emitter.scale,
                                         .offset = turned(launch.offset),
                                         .velocity = turned(launch.direction) * pick(settings_.speed),
                                         .size = pick(sharesOf(settings_.size)),
                                         .rotation = emitter.angle + pick(settings_.rotation),
                                         .spin = pick(settings_.spin),
                                         .orbit = pick(settings_.orbit),
                                         .flutterPhase = random_.range(0.0f, 2 * pi),
                                         .color = lerp(settings_.color.low, settings_.color.high, random_.value()),
                                         .sprite = random_.range(0, static_cast<int>(settings_.sprites.size()))});
    // Lifetimes vary, so the newest particle need not be the last to die.
    lastDeathAt_ = std::max(lastDeathAt_, born.bornAt + born.lifetime);
}

void ParticleSystem::removeDead() {
    std::erase_if(particles_, [&](const Particle& particle) { return isDead(particle); });
}

}  // namespace ember
