#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ember {

/// The clips among which a dying enemy picks its explosion.
class SoundExplosion : public Component {
public:
    using Clips = std::vector<AudioClip>;

    Clips SOUND_EXPLOSION_CAR;
    Clips SOUND_EXPLOSION_TANK;
    Clips SOUND_EXPLOSION_MECH;
    /// Never played.
    Clips SOUND_EXPLOSION_SOLDIER;
};

}  // namespace ember
