#pragma once

#include "engine/render/particle_system.h"

namespace ember {

/// Starts an effect that is not playing, or stops one that is. A template may leave the effect out.
inline void setPlaying(const Ref<ParticleSystem>& effect, bool isPlaying) {
    if (!effect || effect->isPlaying() == isPlaying) return;
    if (isPlaying)
        effect->play();
    else
        effect->stop();
}

}  // namespace ember
