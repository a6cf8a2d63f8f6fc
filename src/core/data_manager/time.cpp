/*
 * Measures the frame rate over windows of game time and formats times as text.
 */
#include <limits>

#include "core/data_manager.h"
#include "engine/scene/scene.h"

namespace ember {

void DataManager::measureFrameRate() {
    const GameTime& time = gameTime();
    timeleft -= time.delta();
    // A frame without game time leaves the window's mean undefined, which reads as 0.
    accum += time.delta() > 0 ? 1 / time.realDelta() : std::numeric_limits<float>::quiet_NaN();
    ++frames;
    if (timeleft > 0) return;

    FPS = truncateToInt(accum / frames);
    // An FPS_MIN of 0 stands for no minimum yet.
    if (FPS_MIN == 0 || FPS < FPS_MIN) FPS_MIN = FPS;
    FPS_MAX = std::max(FPS_MAX, FPS);
    accum = frames = 0;
    timeleft = updateInterval;
}

std::string DataManager::FormatTimeFromSeconds(float seconds) {
    // Rounding to milliseconds before truncating keeps float error from losing a second: 59.9996
    // gives 00:01:00, but 59.9 gives 00:00:59. Hours wrap at 24, so 90000 gives 01:00:00.
    const int whole = truncateToInt(std::round(seconds * 1000.0) / 1000);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

std::string DataManager::GetTime() {
    const float now = gameTime().now();
    return fmt::format("{:02.0f}:{:02.0f}:{:02.0f}", std::round(now / 60), std::round(std::fmod(now, 60.0f)),
                       std::round(std::fmod(now * 10, 10.0f)));
}

}  // namespace ember
