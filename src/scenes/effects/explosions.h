#pragma once

#include "scenes/effects/detail.h"

namespace ember {

class Object;
class ParticleSystem;

// Each of these is made on a new child of `parent` and plays once, whenever that object is enabled.

enum class Blast { Heavy, Medium, Burnt, Blood, Missile, Mortar, Bomb, Ignition, Lightning, Nuclear, Emp, BlackHole };

/// Over within 2 seconds for a missile, 6 for the nuclear blast and 3 for all others.
ParticleSystem& addExplosion(Object& parent, Blast blast, Detail detail = Detail::Normal);

/// A crater is a single particle, so its start size and lifetime are the crater's.
ParticleSystem& addScorchCrater(Object& parent);
ParticleSystem& addBloodCrater(Object& parent);

/// The dust around a tower that is set down or sold; over within 2 seconds.
ParticleSystem& addBuildingSmoke(Object& parent);

}  // namespace ember
