#include "engine/device/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace ember {

float FramePacer::awaitFrame(int framesPerSecond) {
    const auto period =
        framesPerSecond > 0 ? Clock::duration(std::chrono::seconds(1)) / framesPerSecond : Clock::duration();
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);

    const auto now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace ember
