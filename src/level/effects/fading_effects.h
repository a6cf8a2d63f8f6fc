#pragma once

#include "engine/scene/component.h"

namespace ember {

class Light;
class SpriteRenderer;

/// A decal that stays for a while, then fades and destroys itself.
class SpriteEffect : public Component {
public:
    Ref<SpriteRenderer> sprite;
    /// Seconds until it begins to fade.
    float LifeTime = 3;
    /// The rate of the fade, per second.
    float FadeTime = 3;
    bool isRandomAngle = true;
    float ScaleXY = 1;

    void onStart() override;
    void onFrame() override;
};

/// A light that dims, ever more slowly.
class LightEffect : public Component {
public:
    /// Per second.
    float lightFadeSpeed = 1;
    /// Left empty, it is a new light on the same object.
    Ref<Light> LightLink;

    void onCreate() override;
    void onFrame() override;
};

}  // namespace ember
