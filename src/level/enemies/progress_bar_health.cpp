/*
 * Shows a health bar on request and redraws it only when its value changes. `Init` comes first, as
 * it finds the parts that the other methods use; `show` merely stores a request, which the next
 * `onFrame` carries out.
 */
#include "level/enemies/progress_bar_health.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace ember {
namespace {

constexpr Vec2 barPosition{-0.05f, 0};
constexpr float critical = 0.3f;
/// From here up the bar is green, and hides after a while.
constexpr float healthy = 0.6f;

// So 0.29 is red, 0.3 orange and 0.6 already green.
Color colorOf(float value) {
    constexpr float alpha = 0.6f;
    if (value < critical) return {1, 0, 0, alpha};
    return value < healthy ? Color{1, 0.7f, 0, alpha} : Color{0, 1, 0, alpha};
}

Object* reset(const Ref<SpriteRenderer>& sprite, float size) {
    if (!sprite) return nullptr;
    Object& part = sprite->object();
    part.setLocalPosition(barPosition);
    part.setLocalAngle(0);
    part.setLocalScale(size);
    return &part;
}

}  // namespace

void ProgressBarHealth::Init() {
    progressValue = 1;
    // An empty value differs from every number, so the first frame of a new showing draws even a
    // full bar.
    shownValue_.reset();
    timeLeft = 0;
    is_imageProgress = imageProgress != nullptr;
    is_spriteProgress = spriteProgress != nullptr;
    is_spriteBorder = spriteBorder != nullptr;
    spriteProgressTransform = reset(spriteProgress, sizeBar);
    spriteBorderTransform = reset(spriteBorder, sizeBar);
    hide();
}

void ProgressBarHealth::hide() {
    isShowProgressBar = isBeginShowProgressBar = false;
    activateSprites(false);
}

void ProgressBarHealth::onFrame() {
    if (!isShowProgressBar) return;
    // The flag lets the sprites be switched on once for each showing, until `hide` clears it.
    if (!std::exchange(isBeginShowProgressBar, true)) activateSprites(true);

    if (std::exchange(shownValue_, progressValue) != progressValue) showValue();
    // Time runs only while the bar is well filled, so a lower one stays. Each `show` sets it back
    // to 3 seconds.
    if (progressValue >= healthy && progressValue <= 1 && (timeLeft -= gameTime().delta()) < 0) hide();

    // Level, however the unit turns.
    object().setAngle(0);
}

void ProgressBarHealth::showValue() {
    const Color color = colorOf(progressValue);
    if (is_imageProgress) {
        imageProgress->fillAmount = progressValue;
        imageProgress->color = color;
    }
    spriteProgressTransform->setLocalScale({sizeBar * progressValue, sizeBar, sizeBar});
    spriteProgress->color = color;
    // The fill keeps its left end as it shrinks.
    const float left = spriteProgress->sprite->bounds().min.x * sizeBar;
    // With a left bound of -0.5 and a size of 2, `left` is -1. At 0.25 the centre moves by -0.75
    // and the fill reaches 0.25 further left, to the same -1 as when full.
    spriteProgressTransform->setLocalPosition(barPosition + Vec2(left * (1 - progressValue), 0));
}

void ProgressBarHealth::activateSprites(bool isActive) {
    // Only the sprites' objects are switched, so that this component keeps getting frames and can
    // answer the next `show`.
    if (is_spriteProgress) spriteProgressTransform->setActive(isActive);
    if (is_spriteBorder) spriteBorderTransform->setActive(isActive);
}

}  // namespace ember
