#pragma once

namespace ember {

class Object;
class ParticleSystem;

// Each is made on a new child of `parent`, stopped, and fires along that child's +y. All but the cannon's blast loop.

/// One machine-gun barrel's flash and tracers.
ParticleSystem& addMuzzleFlash(Object& parent);
ParticleSystem& addCannonBlast(Object& parent);
ParticleSystem& addImpactSparks(Object& parent);

/// `reach` is in world units from the nozzle.
ParticleSystem& addFrostCone(Object& parent, float reach);
ParticleSystem& addFlameJet(Object& parent, float reach);

/// For either end of the laser's beam, and of a bolt.
ParticleSystem& addBeamFlare(Object& parent);
ParticleSystem& addBoltFlare(Object& parent);
ParticleSystem& addLightningGlow(Object& parent);

/// The signs around a tower whose hell-fire is ready. They are white and take the system's start colour.
ParticleSystem& addRune(Object& parent);
ParticleSystem& addRuneSpin(Object& parent);

}  // namespace ember
