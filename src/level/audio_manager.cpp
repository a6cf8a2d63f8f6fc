/*
 * Both overloads give the clip a temporary object; the one for an emitter builds on the one for a
 * point.
 */
#include "level/audio_manager.h"

#include "engine/scene/scene.h"

namespace ember::AudioManager {

AudioSource& Play(AudioClip clip, Object& emitter, float volume, float pitch) {
    AudioSource& source = Play(clip, emitter.position(), volume, pitch);
    source.object().setParent(&emitter);
    return source;
}

AudioSource& Play(AudioClip clip, Vec2 point, float volume, float pitch) {
    Object& object = createObject(fmt::format("Audio: {}", clip.name()), point);
    auto& source = object.add<AudioSource>(clip, volume);
    source.pitch = pitch;
    source.play();
    // The returned source goes with this object, so callers must not keep the reference longer.
    object.destroy(clip.length());
    return source;
}

}  // namespace ember::AudioManager
