#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace ember {

class Image;
class SpriteRenderer;

/// The bar over an enemy, on an object of its own above its two sprites. It appears at a hit, and goes again unless the
/// enemy is badly hurt.
class ProgressBarHealth : public Component {
public:
    /// Optional.
    Ref<Image> imageProgress;
    Ref<SpriteRenderer> spriteProgress;
    Ref<SpriteRenderer> spriteBorder;
    float sizeBar = 2;

    /// From 0 to 1.
    float progressValue = 1;
    /// Seconds until a well-filled bar hides.
    float timeLeft = 0;
    bool isShowProgressBar = false;
    bool isBeginShowProgressBar = false;

    Ref<Object> spriteProgressTransform;
    Ref<Object> spriteBorderTransform;
    bool is_imageProgress = false;
    bool is_spriteProgress = false;
    bool is_spriteBorder = false;

    /// Hides the bar and fills it.
    void Init();
    void show(float value) {
        progressValue = value;
        timeLeft = 3;
        isShowProgressBar = true;
    }
    void hide();

    void onFrame() override;

private:
    void showValue();
    void activateSprites(bool isActive);

    std::optional<float> shownValue_;
};

}  // namespace ember
