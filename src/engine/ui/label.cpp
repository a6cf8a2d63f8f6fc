/*
 * Draws a text over its shadows from a layout kept between calls. The text and style are public
 * and change unannounced, so `layout` compares them and the rectangle with those it last used.
 */
#include "engine/ui/label.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace ember {

const TextLayout& Label::layout() {
    const Rect rect = rectOf(object()).rect();
    if (text != laidOutFor_.text || style != laidOutFor_.style || rect != laidOutFor_.rect) {
        layout_ = layOutText(text, style, rect);
        laidOutFor_ = {text, style, rect};
    }
    return layout_;
}

void Label::draw(const Brush& brush) {
    if (text.empty()) return;
    const TextLayout& letters = layout();
    for (const auto& component : object().components()) {
        const auto* shadow = dynamic_cast<const Shadow*>(component.get());
        if (!shadow || !shadow->isLive()) continue;
        // The offset is in the label's own space, so it turns and scales with the label.
        const Placement shifted = brush.toPixels * Placement{.origin = {shadow->offset, 0}};
        // Shadows fade with the label: at half opacity, a shadow of 0.5 is drawn at 0.25.
        drawText(brush.list, letters, shifted, shadow->color.withAlpha(shadow->color.a * brush.color.a), true);
    }
    drawText(brush.list, letters, brush.toPixels, brush.color);
}

}  // namespace ember
