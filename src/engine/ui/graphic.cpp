/*
 * Moves a graphic's fade over time with a routine, at most one at a time: each new fade stops the
 * last and starts from the colour it had reached.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_time.h"

namespace ember {

void Graphic::setFade(Color fade) {
    crossFade_.stop();
    fade_ = fade;
}

void Graphic::crossFadeAlpha(float alpha, float seconds) {
    crossFade_.stop();
    crossFade_ = startRoutine(crossFade(fade_.withAlpha(alpha), seconds, true));
}

void Graphic::crossFadeColor(Color target, float seconds) {
    crossFade_.stop();
    crossFade_ = startRoutine(crossFade(target.withAlpha(fade_.a), seconds, false));
}

Routine Graphic::crossFade(Color target, float seconds, bool inRealTime) {
    const Color start = fade_;
    // With `seconds` at 0 the loop is skipped, so nothing is divided by zero and the target is set
    // at once.
    for (float elapsed = 0; elapsed < seconds; elapsed += inRealTime ? gameTime().realDelta() : gameTime().delta()) {
        fade_ = lerp(start, target, elapsed / seconds);
        co_await nextFrame();
    }
    fade_ = target;
}

}  // namespace ember
