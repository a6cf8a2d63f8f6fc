#pragma once

#include <chrono>

namespace ember {

/// Holds a loop to a frame rate by sleeping, and measures its frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due and gives the seconds since the last one began. A rate of 0 never sleeps.
    float awaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point due_ = lastFrame_;
};

}  // namespace ember
