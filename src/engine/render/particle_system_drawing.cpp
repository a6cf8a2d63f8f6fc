/*
 * Draws the living particles, each from its age alone. draw removes the dead and picks the space,
 * motionOf gives the place and velocity at that age, and drawParticle turns them into a tinted
 * sprite or mesh. Nothing is carried over from frame to frame, so skipping draws does not change a
 * particle's course.
 */
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace ember {

void ParticleSystem::draw(DrawList& list, const View& view) {
    if (particles_.empty()) return;
    removeDead();
    const Placement space = view.toPixels(settings_.localSpace ? object().placement() : Placement{});
    for (const Particle& particle : particles_) drawParticle(list, space, particle);
}

ParticleSystem::Motion ParticleSystem::motionOf(const Particle& particle, float age) const {
    const float drag = settings_.drag;
    const float speedLeft = drag > 0 ? std::exp(-drag * age) : 1;
    // Speed decays as exp(-drag * age), and this is its integral: at drag 2 and speed 10 a
    // particle never gets further than 10 / 2 = 5. Without drag the quotient would be 0 / 0.
    Motion motion{particle.offset + particle.velocity * (drag > 0 ? (1 - speedLeft) / drag : age),
                  particle.velocity * speedLeft};

    if (particle.orbit != 0) {
        motion.position = rotated(motion.position, particle.orbit * age);
        motion.velocity = rotated(motion.velocity, particle.orbit * age) +
                          leftOf(motion.position) * (particle.orbit * radiansPerDegree);
    }
    if (settings_.flutter != 0) {
        const float phase = particle.flutterPhase + 2 * pi * settings_.flutterRate * age;
        motion.position += settings_.flutter * Vec2(std::sin(phase), std::cos(0.7f * phase));
    }
    // Added after drag and orbit, so neither affects wind and gravity. A gravity of 10 moves a
    // particle by 10 * (2 / 2) * 2 = 20 in 2 seconds.
    motion.position += (settings_.wind + settings_.gravity * (age / 2)) * age;
    motion.velocity += settings_.wind + settings_.gravity * age;
    return {particle.origin + motion.position * particle.scale, motion.velocity * particle.scale};
}

void ParticleSystem::drawParticle(DrawList& list, const Placement& space, const Particle& particle) const {
    const Sprite& sprite = settings_.sprites[particle.sprite];
    if (!sprite) return;

    const auto age = static_cast<float>(clock_ - particle.bornAt);
    // draw has removed the dead, so the lifetime is above zero and life stays below 1.
    const float life = age / particle.lifetime;
    const Motion motion = motionOf(particle, age);
    const Tint tint(particle.color * startColor * settings_.colorOverLife.at(life) * look().color, settings_.additive);

    const float width = startSize * particle.size * particle.scale * settings_.sizeOverLife.at(life);
    float height = width * sprite->size.y / sprite->size.x;
    Vec2 up = settings_.alignToVelocity ? normalized(motion.velocity) : Vec2(0);
    // Also catches an aligned particle that stands still and so has no direction to follow.
    if (up == Vec2(0))
        up = directionOf(particle.rotation + particle.spin * age);
    else
        height += length(motion.velocity) * settings_.stretch;

    // The axes carry the size, so a unit square shifted by the pivot is all that has to be drawn.
    const Placement own =
        space * Placement{.x{-leftOf(up) * width, 0}, .y{up * height, 0}, .origin{motion.position, 0}};
    if (mesh)
        mesh->draw(list, own, sprite, tint);
    else
        list.addSprite(sprite, Rect::at(-sprite->pivot, {1, 1}), own, tint);
}

}  // namespace ember
