#include "engine/scene/game_time.h"

#include <algorithm>

namespace ember {

void GameTime::beginFrame(float realSeconds) {
    constexpr float fastestScale = 100;
    ++frameCount_;
    realNow_ += realSeconds;
    realDelta_ = std::min(realSeconds, longestFrame);
    delta_ = scale > 0 ? realDelta_ * std::min(scale, fastestScale) : 0;
    now_ += delta_;
    unsimulated_ += delta_;
}

bool GameTime::leaveFixedStep() {
    // Without it, rounding would now and then starve a frame that is a whole number of steps long.
    constexpr double tolerance = 1e-6;
    inFixedStep_ = false;
    return scale > 0 && unsimulated_ >= fixedStep - tolerance;
}

bool GameTime::nextFixedStep() {
    inFixedStep_ = leaveFixedStep();
    if (inFixedStep_) {
        unsimulated_ -= fixedStep;
        ++stepCount_;
    }
    return inFixedStep_;
}

}  // namespace ember
