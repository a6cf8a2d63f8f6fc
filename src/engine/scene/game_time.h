#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/base/current.h"

namespace ember {

/// The game's clocks, in seconds. All but the wall clock are sums of the frame times that the engine is given, so a
/// headless game runs on them as fast as it can compute. Game time is real time multiplied by `scale`.
class GameTime : public Current<GameTime> {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr float fixedStep = 0.02f;
    /// A longer frame counts as this long, which bounds the fixed steps needed to catch up.
    static constexpr float longestFrame = 0.25f;

    explicit GameTime(WallClock wallClock) : wallClock_(std::move(wallClock)) {}

    /// 0 stops game time and with it the fixed steps.
    float scale = 1;
    int targetFrameRate = 60;
    /// The rate to which the window may fall once the player has left mouse and keys alone for a while, because
    /// nothing needs the full rate; 0 keeps the target rate. Without a graphics card, a menu drawn 60 times a second
    /// takes more than a whole core.
    int restingFrameRate = 0;
    /// Keeps the next frame at the target rate however long the player has left the game alone, for work that takes a
    /// share of each frame until it is done.
    void holdFullRate() { fullRateHeldTill_ = frameCount_ + 1; }
    /// Whether this frame asked for the next one at the full rate.
    bool isFullRateHeld() const { return frameCount_ < fullRateHeldTill_; }

    /// Game time that this frame covers; `fixedStep` during a fixed step.
    float delta() const { return inFixedStep_ ? fixedStep : delta_; }
    /// Real time that this frame covers.
    float realDelta() const { return realDelta_; }

    /// Game time since the program started.
    float now() const { return static_cast<float>(preciseNow()); }
    float sinceSceneLoad() const { return static_cast<float>(preciseNow() - sceneLoadedAt_); }
    /// Real time since the program started.
    float realNow() const { return static_cast<float>(realNow_); }
    double preciseNow() const { return inFixedStep_ ? now_ - unsimulated_ : now_; }
    double preciseRealNow() const { return realNow_; }

    bool isInFixedStep() const { return inFixedStep_; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t stepCount() const { return stepCount_; }

    /// The date and time of day.
    std::chrono::system_clock::time_point wallClock() const { return wallClock_(); }

private:
    friend class World;

    void beginFrame(float realSeconds);
    /// Enters the next fixed step if one is due, and otherwise returns to the frame.
    bool nextFixedStep();
    /// Returns to the frame between two steps, and tells whether another step is due.
    bool leaveFixedStep();

    WallClock wallClock_;
    double now_ = 0;
    double realNow_ = 0;
    double sceneLoadedAt_ = 0;
    double unsimulated_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t stepCount_ = 0;
    std::uint64_t fullRateHeldTill_ = 0;
    bool inFixedStep_ = false;
};

inline GameTime& gameTime() {
    return GameTime::current();
}

}  // namespace ember
