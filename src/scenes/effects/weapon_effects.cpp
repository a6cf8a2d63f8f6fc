/*
 * Builds the looping effects of projectiles, strikes, mines and pickups. Two recipes, flameTrail
 * and smokeTrail, turn a few numbers into full settings, and the missile, shell, nuclear and
 * contrail functions differ mainly in what they pass. Effects that go through addPlaying start
 * when their object is enabled, while those that call fx::add directly wait to be played. Where an
 * effect has several parts, the extra systems hang under the object of the first, and that first
 * system is what the caller gets.
 */
#include "scenes/effects/weapon_effects.h"

#include "scenes/effects/palette.h"

namespace ember {
namespace {

ParticleSettings flameTrail(float size) {
    return {.sprites = fx::fire(),
            .layer = layer::flames,
            .additive = 0.6f,
            .loop = true,
            .localSpace = true,
            .maxParticles = 12,
            .rate = 45,
            .shape = EmitterShape::cone(4, 0, 180),
            .lifetime = 0.11f,
            .speed = 14 * size,
            .size = {0.8f * size, size},
            .rotation = fx::anyAngle,
            .sizeOverLife = fx::shrinkTo(0.3f),
            .colorOverLife = fx::fadeOut(0.5f)};
}

// The given lifetime is the longest one, and the shortest is three quarters of it. About 0.875 *
// rate * lifetime puffs are alive, so 45 a second for up to 1.4 seconds makes about 55. Local
// space is not asked for here, because smoke has to stay behind the projectile.
ParticleSettings smokeTrail(float size, float rate, float lifetime, float alpha) {
    return {.sprites = fx::smoke(),
            .layer = layer::smoke,
            .loop = true,
            .rate = rate,
            .lifetime = {0.75f * lifetime, lifetime},
            .speed = {0, 0.3f * size},
            .size = {0.8f * size, size},
            .rotation = fx::anyAngle,
            .color = {Color::hex(0xc9c6c2), Color::white()},
            .sizeOverLife = fx::growFrom(0.45f),
            .colorOverLife = fx::swell(alpha, 0.06f),
            .wind = fx::breeze};
}

/// Aiming goes on while the game is paused.
ParticleSettings aimingPicture(std::string_view sprite, Color color) {
    ParticleSettings picture = fx::steady(sprite, layer::aiming, 1, 0.6f);
    picture.realTime = true;
    picture.color = color;
    return picture;
}

// Takes the settings by value so that the flag can be set on a copy. Only the root of an effect
// comes through here; its parts are added with plain fx::add.
ParticleSystem& addPlaying(Object& parent, std::string name, ParticleSettings settings) {
    settings.playOnEnable = true;
    return fx::add(parent, std::move(name), std::move(settings));
}

}  // namespace

ParticleSystem& addMissileFlame(Object& parent) {
    return fx::add(parent, "Flame", flameTrail(0.5f));
}

// The longer life for UltraHD doubles the length of the trail and the particles alive, from about
// 15 to about 31, at the same rate.
ParticleSystem& addMissileSmoke(Object& parent, Detail detail) {
    return fx::add(parent, "Smoke", smokeTrail(0.9f, 35, detail == Detail::UltraHD ? 1 : 0.5f, 0.65f));
}

ParticleSystem& addShellSmoke(Object& parent) {
    return fx::add(parent, "Smoke", smokeTrail(0.55f, 60, 0.3f, 0.45f));
}

ParticleSystem& addNuclearFlame(Object& parent) {
    return fx::add(parent, "Flame", flameTrail(1.4f));
}

ParticleSystem& addNuclearSmoke(Object& parent) {
    return fx::add(parent, "Smoke", smokeTrail(2.1f, 45, 1.4f, 0.6f));
}

ParticleSystem& addAimingReticle(Object& parent) {
    return fx::add(parent, "Reticle", aimingPicture("fx/reticle", Color::white().withAlpha(0.7f)));
}

ParticleSystem& addAimingSwirl(Object& parent) {
    // The spin is derived from the rate that aimingPicture returns, so a later change of rate must
    // be followed by a new spin. At a rate of 2, for example, it is 144 degrees a second, or 72 in
    // the half second between births.
    ParticleSettings swirl = aimingPicture("fx/swirl", fx::violet.withAlpha(0.4f));
    // A fifth of a turn from one particle to the next, after which the picture repeats.
    swirl.spin = 72 * swirl.rate;
    return fx::add(parent, "Swirl", std::move(swirl));
}

ParticleSystem& addVortex(Object& parent) {
    auto& hole = fx::add(parent, "Vortex", fx::steady("fx/hole", layer::groundEffects, 4.2f, 0.6f));
    ParticleSettings swirl = fx::steady("fx/swirl", layer::groundEffects, 10, 1.2f);
    // The lower order puts the swirl behind the hole. It shrinks from 10 to 4.5, just outside the
    // hole's 4.2, so it seems to be sucked in.
    swirl.order = -1;
    swirl.rotation = fx::anyAngle;
    swirl.spin = 260;
    swirl.color = fx::violet.withAlpha(0.8f);
    swirl.sizeOverLife = fx::shrinkTo(0.45f);
    fx::add(hole.object(), "Swirl", std::move(swirl));
    return hole;
}

ParticleSystem& addContrail(Object& parent) {
    // The rate of 0 turns off emission by time, leaving one puff about every 0.29 units flown.
    ParticleSettings trail = smokeTrail(1, 0, 0.7f, 0.3f);
    trail.layer = layer::airEffects;
    trail.ratePerDistance = 3.5f;
    return addPlaying(parent, "Contrail", std::move(trail));
}

ParticleSystem& addNapalmFire(Object& parent, float radius) {
    // Both rates follow the area, so the fire is equally dense at any radius. A radius of 2 gives
    // an area of about 12.6, hence about 28 flames and 2.5 puffs of smoke a second.
    const float area = pi * radius * radius;
    auto& flames = addPlaying(parent, "Napalm",
                              {.sprites = fx::fire(),
                               .layer = layer::groundEffects,
                               .order = 1,
                               .additive = 0.3f,
                               .loop = true,
                               .rate = 2.2f * area,
                               .shape = EmitterShape::disc(0.8f * radius),
                               .lifetime = {0.5f, 0.85f},
                               .size = {1.6f, 2.6f},
                               .rotation = fx::anyAngle,
                               .spin = {-70, 70},
                               .sizeOverLife = fx::growFrom(0.2f),
                               .colorOverLife = fx::cooling(),
                               .wind = fx::breeze});
    // The charred patch is 1.4 times as wide as the fire's own circle, so it shows around the
    // flames.
    ParticleSettings charred = fx::steady("fx/glow", layer::craters, 2.8f * radius, 2.4f);
    charred.color = Color::hex(0x1a0c06, 0.8f);
    fx::add(flames.object(), "Charred ground", std::move(charred));
    fx::add(flames.object(), "Smoke",
            {.sprites = fx::smoke(),
             .layer = layer::smoke,
             .loop = true,
             .rate = 0.2f * area,
             .shape = EmitterShape::disc(0.7f * radius),
             .lifetime = {1, 1.5f},
             .size = {1.8f, 2.6f},
             .rotation = fx::anyAngle,
             .color = fx::soot,
             .sizeOverLife = fx::growFrom(0.4f),
             .colorOverLife = fx::swell(0.5f, 0.3f),
             .wind = 2.5f * fx::breeze});
    return flames;
}

ParticleSystem& addFireBallGlow(Object& parent) {
    auto& glow =
        addPlaying(parent, "Glow", fx::flicker("fx/glow", layer::airEffects, {2.6f, 3.2f}, Color::hex(0x3f7bff)));
    fx::add(glow.object(), "Arcs", fx::flicker("fx/arc", layer::airEffects, {1.7f, 2.7f}, Color::hex(0xbfe8ff)));
    return glow;
}

ParticleSystem& addMineLight(Object& parent) {
    ParticleSettings blink = fx::flicker("fx/glow", layer::groundEffects, 1.3f, Color::hex(0xff3020));
    // One flash about every 0.91 seconds that lasts 0.35 leaves a dark pause of some 0.56 seconds,
    // which makes a blink out of the flicker.
    blink.rate = 1.1f;
    blink.lifetime = 0.35f;
    return addPlaying(parent, "Light", std::move(blink));
}

ParticleSystem& addPickupGlow(Object& parent) {
    ParticleSettings pulse = fx::steady("fx/ring", layer::effects, 4.4f, 1.2f);
    pulse.additive = 0.5f;
    pulse.color = Color::hex(0xffc445);
    // Each ring widens from 1.76 to 4.4 units while its opacity swells, which reads as a pulse.
    pulse.sizeOverLife = fx::growFrom(0.4f);
    pulse.colorOverLife = fx::swell(1);
    return addPlaying(parent, "Glow", std::move(pulse));
}

}  // namespace ember
