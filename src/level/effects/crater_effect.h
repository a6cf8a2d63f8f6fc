#pragma once

#include "engine/scene/component.h"

namespace ember {

class ParticleSystem;

/// The mark that a dead enemy leaves on the ground: one particle, which fades at the end of its life.
class CraterEffect : public Component {
public:
    Ref<ParticleSystem> particle;

    /// Turns the mark at random and scales it; it is destroyed after `lifeTime` seconds.
    void Init(float lifeTime, float scaleXY);
};

}  // namespace ember
