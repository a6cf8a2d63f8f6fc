#pragma once

#include "scenes/effects/detail.h"

namespace ember {

class Object;
class ParticleSystem;

// Each is made on a new child of `parent`, and loops.

// Trails, stopped. Each is one system without parts, so a weapon can thin it out by its rate and lifetime.
ParticleSystem& addMissileFlame(Object& parent);
ParticleSystem& addMissileSmoke(Object& parent, Detail detail = Detail::Normal);
ParticleSystem& addShellSmoke(Object& parent);
ParticleSystem& addNuclearFlame(Object& parent);
ParticleSystem& addNuclearSmoke(Object& parent);

// What fills a strike's aiming circle, stopped. The start size is the circle's diameter.
ParticleSystem& addAimingReticle(Object& parent);
ParticleSystem& addAimingSwirl(Object& parent);

/// An open black hole, stopped.
ParticleSystem& addVortex(Object& parent);

// These play whenever their object is enabled.
ParticleSystem& addContrail(Object& parent);
ParticleSystem& addNapalmFire(Object& parent, float radius);
ParticleSystem& addFireBallGlow(Object& parent);
ParticleSystem& addMineLight(Object& parent);
ParticleSystem& addPickupGlow(Object& parent);

}  // namespace ember
