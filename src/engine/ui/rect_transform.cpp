/*
 * Keeps each rectangle in step with its parent's. `setLayout` brings the origin and size up to
 * date and passes the change down the tree; whatever else may alter the size goes through it. The
 * object's position is the one record of the anchored position, so the present layout has to be
 * read with `layout()`, not from `layout_`.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/object.h"

namespace ember {

Layout Layout::between(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
    const Vec2 lower{insets.left, insets.bottom};
    const Vec2 upper{insets.right, insets.top};
    // Insets of 10 on the left and 30 on the right give a position of -10 and a size delta of -40:
    // in a region 200 wide, the rectangle runs from 10 to 170.
    return {anchorMin, anchorMax, anchor::centre, (lower - upper) / 2.0f, -(lower + upper)};
}

Rect RectTransform::worldBounds() const {
    const Placement placement = object().placement();
    const Vec2 first = placement.point(rect().min);
    Rect bounds{first, first};
    for (const Vec2 corner : {anchor::topLeft, anchor::topRight, anchor::bottomRight}) {
        const Vec2 point = placement.point(rect().pointAt(corner));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool RectTransform::containsWorldPoint(Vec2 point) const {
    return rect().contains(object().placement().localPoint({point, 0}));
}

Layout RectTransform::layout() const {
    Layout present = layout_;
    present.anchoredPosition = anchoredPosition();
    return present;
}

void RectTransform::setLayout(const Layout& layout) {
    layout_ = layout;
    // Reads the anchors from `layout_`, which must therefore be set first.
    const Rect region = anchoredRegion();
    origin_ = region.pointAt(layout.pivot);
    size_ = region.size() + layout.sizeDelta;
    setAnchoredPosition(layout.anchoredPosition);

    // Each child works out its size afresh from this one's. Its `layout()` is read before its
    // origin moves, so its anchored position is kept. A child without a rectangle ends the
    // descent.
    for (const Object* child : object().children())
        if (auto* inner = child->find<RectTransform>()) inner->setLayout(inner->layout());
}

Vec2 RectTransform::anchoredPosition() const {
    return object().localPosition() - origin_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    object().setLocalPosition(origin_ + position);
}

void RectTransform::setSizeDelta(Vec2 sizeDelta) {
    Layout resized = layout();
    resized.sizeDelta = sizeDelta;
    setLayout(resized);
}

void RectTransform::setAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    setLayout({anchorMin, anchorMax, layout_.pivot, anchoredPosition(), layout_.sizeDelta});
}

void RectTransform::onReparented(bool keptWorldPlace) {
    Layout moved = layout();
    // The new parent's region changes the numbers, not the rectangle: a width of 100 in a region
    // 300 wide becomes a size delta of -200. Otherwise the numbers stay and the size follows the
    // new parent.
    if (keptWorldPlace) {
        const Rect region = anchoredRegion();
        moved.anchoredPosition = object().localPosition() - region.pointAt(moved.pivot);
        moved.sizeDelta = size_ - region.size();
    }
    setLayout(moved);
}

Rect RectTransform::anchoredRegion() const {
    const auto* outer = object().parent() ? object().parent()->find<RectTransform>() : nullptr;
    const Rect parent = outer ? outer->rect() : Rect{};
    return {parent.pointAt(layout_.anchorMin), parent.pointAt(layout_.anchorMax)};
}

RectTransform& rectOf(Object& object) {
    if (auto* rect = object.find<RectTransform>()) return *rect;
    auto& rect = object.add<RectTransform>();
    // Takes the anchored position from where the object already is, so that gaining a rectangle
    // does not move it.
    rect.onReparented(true);
    return rect;
}

Object& addRect(Object& parent, std::string name, const Layout& layout) {
    Object& child = parent.addChild(std::move(name));
    child.add<RectTransform>().setLayout(layout);
    return child;
}

}  // namespace ember
