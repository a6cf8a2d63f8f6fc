#pragma once

#include <chrono>
#include <functional>

namespace ember {

/// Holds a loop to a frame rate by sleeping, and measures its frames.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Measures the first frame from `lastFrame`, when the frame before it began.
    explicit FramePacer(Clock::time_point lastFrame = Clock::now()) : lastFrame_(lastFrame), due_(lastFrame) {}
    /// Waits until the deadline unless an event comes first, and answers whether one came.
    using EventWait = std::function<bool(Clock::time_point deadline)>;

    /// Sleeps until the next frame is due and gives the seconds since the last one began. A rate of 0 never sleeps.
    float awaitFrame(int framesPerSecond) { return awaitFrame(framesPerSecond, framesPerSecond, {}); }
    /// The same, at a rate below the `fullRate`, from which an event wakes it early: but never before a frame at the
    /// full rate would begin, so that a stream of mouse movements does not run the loop faster than that.
    float awaitFrame(int framesPerSecond, int fullRate, const EventWait& awaitEvent);

private:
    Clock::time_point lastFrame_;
    Clock::time_point due_;
};

}  // namespace ember
