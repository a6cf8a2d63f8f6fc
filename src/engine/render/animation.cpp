/*
 * Moves a clip's progress on by the time passed, poses it and calls the events on the way.
 */
#include "engine/render/animation.h"

#include "engine/scene/game_time.h"

namespace ember {

void Playhead::advance(const AnimationClip& clip, float seconds) {
    if (finished) return;
    const float from = progress;
    const float to = clip.duration > 0 ? from + seconds / clip.duration : 1;
    const bool reachedEnd = to >= 1;
    finished = reachedEnd && !clip.loop;
    progress = finished ? 1 : to - std::floor(to);
    if (clip.pose) clip.pose(progress);

    // An event may restart this very playhead, so what was passed is settled first.
    const float wrappedTo = reachedEnd && clip.loop ? progress : 0;
    for (const auto& event : clip.events) {
        // An event exactly at `to` waits for the next step, so it is not called twice. Looping
        // from 0.9 to 1.2 calls those from 0.9 on and, through `wrappedTo`, those before 0.2.
        const bool passed = event.progress >= from && (event.progress < to || reachedEnd);
        if ((passed || event.progress < wrappedTo) && event.action) event.action();
    }
}

void Animation::onAnimate() {
    playhead_.advance(clip, realTime ? gameTime().realDelta() : gameTime().delta());
}

}  // namespace ember
