/*
 * Builds the looping particle effects that a unit carries: flame, smoke, exhaust puffs and a wake.
 * Each function makes a single fx::add call, keeps no state and returns the new system, which the
 * caller has to play. Flame and smoke emit by time, so they also show on a unit that stands still,
 * while exhaust and wake are paced by the distance travelled.
 */
#include "scenes/effects/unit_effects.h"

#include "scenes/effects/palette.h"

namespace ember {

// At 14 a second and a mean life of 0.325 seconds, four or five flames overlap at any moment, so
// the fire has no gaps.
ParticleSystem& addUnitFlame(Object& parent) {
    return fx::add(parent, "Flame",
                   {.sprites = fx::fire(),
                    .layer = layer::airEffects,
                    .additive = 0.35f,
                    .loop = true,
                    .rate = 14,
                    .shape = EmitterShape::disc(0.3f),
                    .lifetime = {0.25f, 0.4f},
                    .size = {0.9f, 1.4f},
                    .rotation = fx::anyAngle,
                    .spin = {-120, 120},
                    .sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0.5f}},
                    .colorOverLife = fx::cooling(),
                    .wind = fx::breeze});
}

// Six puffs a second with a mean life of 1.2 seconds keep about seven in the air.
ParticleSystem& addUnitSmoke(Object& parent) {
    return fx::add(parent, "Smoke",
                   {.sprites = fx::smoke(),
                    .layer = layer::smoke,
                    .loop = true,
                    .rate = 6,
                    .shape = EmitterShape::disc(0.15f),
                    .lifetime = {1, 1.4f},
                    .size = {1.5f, 2.1f},
                    .rotation = fx::anyAngle,
                    .spin = {-40, 40},
                    .color = fx::soot,
                    .sizeOverLife = fx::growFrom(0.3f),
                    .colorOverLife = fx::swell(0.7f),
                    .wind = {0.3f, 0.9f}});
}

// A puff every 0.4 units travelled (1 / 2.5), so the spacing stays the same at any speed.
ParticleSystem& addExhaust(Object& parent) {
    return fx::add(parent, "Exhaust",
                   {.sprites = fx::smoke(),
                    .layer = layer::effects,
                    .loop = true,
                    .ratePerDistance = 2.5f,
                    .shape = EmitterShape::cone(8, 0, 180),
                    .lifetime = {0.6f, 0.8f},
                    .speed = 1,
                    .size = {0.75f, 0.95f},
                    .rotation = fx::anyAngle,
                    .color = Color::hex(0xd8d4d0),
                    .sizeOverLife = fx::growFrom(0.45f),
                    .colorOverLife = fx::swell(0.38f, 0.1f)});
}

// A puff about every 0.29 units. Even the smallest is born 0.6 wide (half of 1.2), so neighbours
// overlap into one band.
ParticleSystem& addWake(Object& parent) {
    return fx::add(parent, "Wake",
                   {.sprites = fx::smoke(),
                    .layer = layer::groundEffects,
                    .loop = true,
                    .ratePerDistance = 3.5f,
                    .shape = EmitterShape::cone(70, 0.1f, 180),
                    .lifetime = {1, 1.4f},
                    .speed = {0.1f, 0.35f},
                    .size = {1.2f, 1.6f},
                    .rotation = fx::anyAngle,
                    .color = Color::hex(0xeafaff, 0.55f),
                    .sizeOverLife = fx::growFrom(0.5f),
                    .colorOverLife = fx::fadeOut()});
}

}  // namespace ember
