/*
 * Advances timers once a frame, after dropping those whose removal was asked for since the last
 * sweep.
 */
#include "core/utilities/game_timer.h"

#include <algorithm>

#include "engine/base/callback.h"
#include "engine/scene/game_time.h"

namespace ember {

int GameTimer::AddTimer(float rate, int ticks, std::function<void()> callBack) {
    timers.push_back({.id = ++idCounter,
                      .rate = std::max(rate, 0.0f),
                      .ticks = std::max(ticks, 0),
                      .callBack = std::move(callBack)});
    return idCounter;
}

void GameTimer::onFrame() {
    // Erasing waits until here because a callback may ask for its own timer's removal, and erasing
    // at once would destroy the function while it runs.
    for (const int id : removalPending) std::erase_if(timers, [id](const Timer& timer) { return timer.id == id; });
    removalPending.clear();

    // By index: a timer's callback may add timers, which start counting at the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) advance(timers[i]);
}

void GameTimer::advance(Timer& timer) {
    timer.last += gameTime().delta();
    if (!timer.isActive || timer.last < timer.rate) return;

    ++timer.ticksElapsed;
    // The overshoot is dropped: at a rate of 1 and frames of 0.4 seconds, calls come every 1.2
    // seconds.
    timer.last = 0;
    callIfSet(timer.callBack);
    // The count is at least 1 by now, so a `ticks` of 0 does not match and the timer goes on.
    if (timer.ticksElapsed != timer.ticks) return;
    timer.isActive = false;
    RemoveTimer(timer.id);
}

}  // namespace ember
