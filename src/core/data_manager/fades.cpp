#include "core/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace ember {
namespace {

using DataManagerDefine::FADE_BG_DURATION;

/// A new scene's first frames are slow while they decode its pictures, and the black hides them; it lasts no longer
/// than that, which matters most for the splash, the first thing that the player sees.
Routine holdUntilFramesAreSteady() {
    using namespace DataManagerDefine;
    for (float steady = 0, held = 0; steady < STEADY_BEFORE_FADE_IN && held < LONGEST_BLACK_HOLD;) {
        co_await nextFrame();
        const float frame = gameTime().realDelta();
        held += frame;
        steady = frame < SLOW_FRAME ? steady + frame : 0;
    }
}

float toDecibels(float volume) {
    return volume > floatEpsilon ? 20 * std::log(volume) : Mixer::silenceDecibels;
}

}  // namespace

Routine DataManager::FadeTransitionScene(Ref<Image> image, float alpha, std::string levelName) {
    if (alpha == 0) co_await holdUntilFramesAreSteady();
    image->crossFadeAlpha(alpha, FADE_BG_DURATION);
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

Routine DataManager::FadeAudio(Ref<AudioSource> source, float timer, Fade fadeType) {
    for (float progress = 0; progress <= 1;) {
        const float step = gameTime().realDelta() / timer;
        progress += step;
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
