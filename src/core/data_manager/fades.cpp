/*
 * Fades the screen between scenes and the music's volume over several frames, as routines, and
 * passes the player's volumes to the mixer in decibels.
 */
#include "core/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace ember {
namespace {

using DataManagerDefine::FADE_BG_DURATION;

// Zero has no logarithm, so a volume at or near it takes the mixer's value for silence; 1 gives 0
// decibels.
float toDecibels(float volume) {
    return volume > floatEpsilon ? 20 * std::log(volume) : Mixer::silenceDecibels;
}

}  // namespace

// The name is taken by value, since the routine still needs it after its waits. An empty one means
// a fade without a change of scene.
Routine DataManager::FadeTransitionScene(Ref<Image> image, float alpha, std::string levelName) {
    // Fading in holds the black first, which hides a new scene's first, slow frames.
    if (alpha == 0) co_await realSeconds(FADE_BG_DURATION);
    image->crossFadeAlpha(alpha, FADE_BG_DURATION);
    // Fading out waits until the image has covered the screen, and only then is the scene loaded.
    if (alpha == 1) co_await realSeconds(FADE_BG_DURATION);

    if (levelName.empty()) co_return;
    gameTime().scale = 1;
    world().loadScene(levelName);
}

void DataManager::FadeOutMusic() {
    const Object* music = world().findByTag("AudioSourceMusic");
    if (AudioSource* source = music ? music->find<AudioSource>() : nullptr)
        startRoutine(FadeAudio(source, 0.25f, Fade::Out));
}

// With a timer of 0.25 and frames of 0.1 seconds, progress goes 0.4, 0.8, 1.2, and a fade out sets
// 0.6, 0.2, 0. The clamp makes the last pass land exactly on the end value.
Routine DataManager::FadeAudio(Ref<AudioSource> source, float timer, Fade fadeType) {
    for (float progress = 0; progress <= 1;) {
        const float step = gameTime().realDelta() / timer;
        progress += step;
        // The source may be destroyed during a wait, so it is tested in each pass.
        if (source) source->volume = fadeType == Fade::In ? clamp01(progress) : 1 - clamp01(progress);
        co_await gameSeconds(step);
    }
}

void DataManager::SetSoundVolume(float volume) {
    AudioMixerMaster->setParameter("soundVolume", toDecibels(volume));
}

void DataManager::SetMusicVolume(float volume) {
    AudioMixerMaster->setParameter("musicVolume", toDecibels(volume));
}

}  // namespace ember
