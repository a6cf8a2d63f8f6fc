#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace ember {

/// A text in a rectangle. It is laid out again only when its text, style or rectangle has changed.
class Label : public Graphic {
public:
    std::string text;
    TextStyle style;

    Label() = default;
    explicit Label(std::string initialText, TextStyle initialStyle = {}, Color initialColor = {})
        : text(std::move(initialText)), style(initialStyle) {
        color = initialColor;
    }

    const TextLayout& layout();
    void draw(const Brush& brush) override;

private:
    struct Inputs {
        std::string text;
        TextStyle style;
        Rect rect;
    };

    Inputs laidOutFor_;
    TextLayout layout_;
};

/// While enabled, draws the label of its object once more behind itself. A label may have several.
struct Shadow : Component {
    Shadow() = default;
    Shadow(Vec2 shadowOffset, Color shadowColor) : offset(shadowOffset), color(shadowColor) {}

    Vec2 offset{1, -1};
    Color color{0, 0, 0, 0.5f};
};

}  // namespace ember
