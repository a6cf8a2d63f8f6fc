#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ember {

class ParticleSystem;
struct Mesh;

/// Hangs a playing particle trail on its object.
class track : public Component {
public:
    Template trackParticle;
    float size = 0.15f;

    void onStart() override;
};

/// Turns the mesh that its object's particles are drawn with along with a target.
class ParticleRotate : public Component {
public:
    Ref<Object> Target;

    /// Its own copy of the mesh, and that copy's vertices before and after turning.
    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> vertices;
    std::vector<Vec3> rvertices;

    void onCreate() override;
    void onDraw() override;

    // Read by nothing.
    Ref<ParticleSystem> part;
};

/// A set of particle systems that go off together.
class ExplosionShuriken : public Component {
public:
    /// Seconds.
    float fullTime = 1.5f;
    float elapsedTime = 0;
    std::vector<Ref<ParticleSystem>> particles;

    /// Plays the systems at that multiple of their size, and destroys the object after `fullTime`.
    void Explode(float sizeFactor);
    void onFrame() override;

    // Read by nothing.
    Template AddExplosion;
};

/// Remembers the scale that an effect was made for.
class SetParticleScale : public Component {
public:
    float ParticleScale = 1;
    float ParticleScaleLifeTime = 1;
    float prevScale = 0;
    float prevScaleLifeTime = 0;

    void onStart() override;
    /// Widens every trail below the object.
    void ScaleTrailRenderers(float factor);

    // Read by nothing.
    bool ScaleGameobject = false;
};

}  // namespace ember
