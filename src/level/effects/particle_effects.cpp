/*
 * Holds independent helpers for particle effects: attaching a trail, turning a particle mesh with
 * a target, setting off a group of systems, and widening trails.
 */
#include "level/effects/particle_effects.h"

#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"

namespace ember {

void track::onStart() {
    Object& trail = instantiate(trackParticle, object().position());
    trail.setParent(&object());
    auto& particles = trail.get<ParticleSystem>();
    particles.startSize = size;
    particles.play();
}

void ParticleRotate::onCreate() {
    auto& shared = object().get<ParticleSystem>().mesh;
    if (!shared) return;
    // The particle system gets the copy too, so turning it leaves other users of the original mesh
    // alone.
    shared = mesh = std::make_shared<Mesh>(*shared);
    // Each draw turns these untouched vertices afresh, so neither rotation nor rounding errors
    // build up.
    vertices = mesh->vertices;
    rvertices.resize(vertices.size());
}

void ParticleRotate::onDraw() {
    if (!mesh) return;
    const Quat rotation = Target->rotation();
    std::ranges::transform(vertices, rvertices.begin(), [&](Vec3 vertex) { return rotation * vertex; });
    mesh->vertices = rvertices;
}

void ExplosionShuriken::Explode(float sizeFactor) {
    for (const auto& system : particles) {
        system->startSize *= sizeFactor;
        system->play();
    }
    elapsedTime = fullTime;
    object().destroy(fullTime);
}

void ExplosionShuriken::onFrame() {
    // Counts down from `fullTime`, despite its name; the object's destruction is timed separately.
    if (elapsedTime > 0) elapsedTime -= gameTime().delta();
}

void SetParticleScale::onStart() {
    prevScale = ParticleScale;
    prevScaleLifeTime = ParticleScaleLifeTime;
}

void SetParticleScale::ScaleTrailRenderers(float factor) {
    for (TrailRenderer* trail : object().findAllBelow<TrailRenderer>()) {
        // Multiplies the present widths, so repeated calls compound: 2 and then 3 make 6.
        trail->startWidth *= factor;
        trail->endWidth *= factor;
    }
}

}  // namespace ember
