#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/math.h"

/// Plays a clip once, on an object of its own that goes when the clip has ended.
namespace ember::AudioManager {

/// Attached to the emitter.
AudioSource& Play(AudioClip clip, Object& emitter, float volume = 1, float pitch = 1);
AudioSource& Play(AudioClip clip, Vec2 point, float volume = 1, float pitch = 1);

}  // namespace ember::AudioManager
