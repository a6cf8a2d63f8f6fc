#include "engine/device/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace ember {
namespace {

FramePacer::Clock::duration periodOf(int framesPerSecond) {
    using Duration = FramePacer::Clock::duration;
    return framesPerSecond > 0 ? Duration(std::chrono::seconds(1)) / framesPerSecond : Duration();
}

}  // namespace

float FramePacer::awaitFrame(int framesPerSecond, int fullRate, const EventWait& awaitEvent) {
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    due_ = std::max(due_ + periodOf(framesPerSecond), Clock::now());
    const auto soonest = std::min(due_, lastFrame_ + periodOf(fullRate));
    std::this_thread::sleep_until(soonest);
    if (awaitEvent && soonest < due_ && awaitEvent(due_)) due_ = std::max(soonest, Clock::now());
    std::this_thread::sleep_until(due_);

    const auto now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace ember
