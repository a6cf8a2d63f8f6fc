#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// Calls functions at intervals of game time, each at most once a frame.
class GameTimer : public Component {
public:
    struct Timer {
        int id = 0;
        bool isActive = true;
        /// Seconds between two calls.
        float rate = 0;
        /// How often to call; 0 is for ever.
        int ticks = 0;
        int ticksElapsed = 0;
        /// Seconds since the last call.
        float last = 0;
        std::function<void()> callBack;
    };

    /// The one created last.
    static inline Ref<GameTimer> time;

    /// A deque, so that a timer stays where it is while its callback adds others.
    std::deque<Timer> timers;

    /// Gives the timer's id, counted from 1.
    int AddTimer(float rate, std::function<void()> callBack) { return AddTimer(rate, 0, std::move(callBack)); }
    int AddTimer(float rate, int ticks, std::function<void()> callBack);
    /// It goes at the start of the next frame.
    void RemoveTimer(int id) { removalPending.push_back(id); }

    void onCreate() override { time = this; }
    void onFrame() override;

private:
    void advance(Timer& timer);

    std::vector<int> removalPending;
    int idCounter = 0;
};

}  // namespace ember
