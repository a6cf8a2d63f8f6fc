#pragma once

#include <memory>
#include <vector>

#include "engine/render/particle_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/random.h"

namespace ember {

struct Mesh;

/// Emits and draws particles. The systems on objects below it are its parts: they play, stop and clear with it.
/// Disabling a system stops and clears it.
///
/// A particle's course is a formula of its age, worked out only when it is drawn, so a headless game pays for nothing
/// but births.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    // What the game may change while the system plays; not handed on to its parts.

    /// The upper ends of the settings' ranges; the lower ends keep their proportion.
    float startLifetime;
    float startSize;
    /// Multiplies the settings' colours. Like the size, it also changes the particles that are already there.
    Color startColor;
    /// Particles per second.
    float emissionRate;
    int maxParticles;
    /// When set, each particle has this shape, scaled by its size, instead of its sprite's rectangle.
    std::shared_ptr<Mesh> mesh;

    const ParticleSettings& settings() const { return settings_; }
    float duration() const { return settings_.duration; }

    /// Starts a run. A looping system that is already emitting just goes on.
    void play();
    /// Ends the emission and lets the particles live out their lives.
    void stop();
    /// Removes the particles.
    void clear();

    /// Emitting: false as soon as it is stopped, or once it and its parts have ended their only run.
    bool isPlaying() const;
    bool isStopped() const { return !isPlaying(); }
    /// Playing, or still showing particles.
    bool isAlive() const;
    /// The living particles of this system, without those of its parts.
    int particleCount() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onAnimate() override;
    void draw(DrawList& list, const View& view) override;

private:
    struct Particle {
        double bornAt;
        float lifetime;
        /// The emitter's position and scale at birth, and the particle's place and velocity from there.
        Vec2 origin;
        float scale;
        Vec2 offset;
        Vec2 velocity;
        /// As a share of `startSize`.
        float size;
        float rotation;
        float spin;
        float orbit;
        float flutterPhase;
        Color color;
        int sprite;
    };

    /// Where the object is, as seen from the space that the particles live in.
    struct Emitter {
        Vec2 position{0};
        float angle = 0;
        float scale = 1;
    };

    struct Motion {
        Vec2 position;
        Vec2 velocity;
    };

    bool isBusy() const { return emitting_ || clock_ < lastDeathAt_; }
    void forEachPart(void (ParticleSystem::*action)());
    void startRun();
    /// As the settings have it, without the particles that movement brings.
    std::size_t mostAliveAtOnce() const;
    void emitOver(float seconds);
    void advanceRun(const Emitter& emitter, Vec2 move, float seconds);
    void emitBursts(const Emitter& emitter, float seconds);
    void emit(const Emitter& emitter, float age);
    void removeDead();
    bool isDead(const Particle& particle) const { return clock_ - particle.bornAt >= particle.lifetime; }
    float pick(Between<float> range) { return random_.range(range.low, range.high); }

    Motion motionOf(const Particle& particle, float age) const;
    void drawParticle(DrawList& list, const Placement& space, const Particle& particle) const;

    bool emitting_ = false;
    bool runIsFresh_ = false;
    double clock_ = 0;
    double lastDeathAt_ = 0;
    float runTime_ = 0;
    /// The fraction of a particle that emission has run up.
    float owed_ = 0;
    Vec2 lastPosition_{0};
    /// The oldest first. Dead ones stay until room is needed or the system is drawn.
    std::vector<Particle> particles_;
    std::vector<Ref<ParticleSystem>> parts_;
    Random random_;
    ParticleSettings settings_;
};

}  // namespace ember
