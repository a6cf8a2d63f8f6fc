#pragma once

#include <vector>

#include "engine/render/animation.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

// Things that an object does by itself once it is there. Times are seconds of game time.

namespace ember {

class AutoDestroyObject : public Component {
public:
    float duration = 1;

    void onStart() override { object().destroy(duration); }
};

/// Switches its object off again some time after each activation.
class AutoDisableObject : public Component {
public:
    float timeActive = 0.1f;
    float timeActiveCounter = 0;

    void onEnable() override { timeActiveCounter = timeActive; }
    void onStart() override { timeActiveCounter = timeActive; }
    void onFrame() override {
        timeActiveCounter -= gameTime().delta();
        if (timeActiveCounter <= 0) object().setActive(false);
    }
};

class AutoPlayAnimate : public Component {
public:
    std::vector<Ref<Animation>> animationArray;

    void onStart() override {
        for (const auto& animation : animationArray)
            if (animation && !animation->isPlaying()) animation->play();
    }
};

}  // namespace ember
