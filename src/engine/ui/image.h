#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace ember {

/// A sprite in a rectangle; without a sprite, a rectangle of plain colour. A sprite with a border is sliced: its
/// corners keep their size and the rest stretches.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        /// Keeps the sprite's proportions, inside the rectangle.
        Contain,
        /// Keeps the sprite's proportions and crops what does not fit.
        Cover
    };
    /// How `fillAmount` cuts the image short: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Whole, Horizontal, Vertical, Radial };

    Sprite sprite;
    /// Shown in place of `sprite` while it is set.
    Sprite overrideSprite;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    /// Scales the border of a sliced sprite.
    float borderScale = 1;

    Image() = default;
    explicit Image(Sprite initialSprite, Color initialColor = {}) : sprite(std::move(initialSprite)) {
        color = initialColor;
    }

    const Sprite& shownSprite() const { return stateSprite_ ? stateSprite_ : overrideSprite ? overrideSprite : sprite; }
    void draw(const Brush& brush) override;

private:
    friend class Control;
    Sprite stateSprite_;
};

}  // namespace ember
