#pragma once

#include "core/managers.h"
#include "engine/scene/game_time.h"

// The waits of a battle's routines. They stand still while the running flag is clear.

namespace ember {

/// Goes on at once when the condition holds, and otherwise at the first running step at which it does.
template <class Condition>
Routine runningUntil(Condition condition) {
    if (condition()) co_return;
    do {
        co_await nextFixedStep();
    } while (!Managers::isGameWork_cached || !condition());
}

/// Goes on when running steps of that many seconds have passed; at once for none.
inline Routine runningSeconds(float seconds) {
    while (seconds > 0) {
        co_await nextFixedStep();
        if (Managers::isGameWork_cached) seconds -= GameTime::fixedStep;
    }
}

inline Routine nextRunningStep() {
    return runningSeconds(GameTime::fixedStep);
}

/// Like `runningSeconds`, but by frames: for what is only seen or heard.
inline Routine runningFrameSeconds(float seconds) {
    while (seconds > 0) {
        co_await nextFrame();
        if (Managers::isGameWork_cached) seconds -= gameTime().delta();
    }
}

}  // namespace ember
