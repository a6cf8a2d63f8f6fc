#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

/// Starts and ends gently: for shaping a clip's progress.
constexpr float easeInOut(float progress) {
    return progress * progress * (3 - 2 * progress);
}

/// Starts fast and ends gently.
constexpr float easeOut(float progress) {
    return 1 - (1 - progress) * (1 - progress) * (1 - progress);
}

/// A movement written in code.
struct AnimationClip {
    struct Event {
        float progress = 1;
        std::function<void()> action;
    };

    /// In seconds.
    float duration = 0;
    /// Puts things where they are at a progress from 0 to 1. May be empty.
    std::function<void(float progress)> pose;
    bool loop = false;
    /// Each is called when the clip reaches its progress.
    std::vector<Event> events;
};

/// How far a clip has been played.
struct Playhead {
    float progress = 0;
    bool finished = false;

    /// Poses the clip that much later and calls the events on the way. A finished clip is left alone.
    void advance(const AnimationClip& clip, float seconds);
};

/// The simple player: one clip, started and stopped by hand.
class Animation : public Component {
public:
    AnimationClip clip;
    /// Goes on while game time stands still.
    bool realTime = false;

    explicit Animation(AnimationClip played = {}) : clip(std::move(played)) {}

    /// From the beginning.
    void play() { playhead_ = {}; }
    void stop() { playhead_.finished = true; }
    bool isPlaying() const { return !playhead_.finished; }

    void onAnimate() override;

private:
    Playhead playhead_{.finished = true};
};

}  // namespace ember
