#pragma once

namespace ember {

class Object;
class ParticleSystem;

// What an enemy carries. Each is made on a new child of `parent`, stopped, and loops once played.

ParticleSystem& addUnitFlame(Object& parent);
/// The black smoke of a burning or badly damaged unit.
ParticleSystem& addUnitSmoke(Object& parent);
ParticleSystem& addExhaust(Object& parent);
ParticleSystem& addWake(Object& parent);

}  // namespace ember
