#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

/// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
};

/// How a rectangle lies in its parent's. The anchors mark a region of the parent, as fractions of its size.
struct Layout {
    Vec2 anchorMin = anchor::centre;
    Vec2 anchorMax = anchor::centre;
    /// The point of the rectangle that its object's position, turn and scale refer to.
    Vec2 pivot = anchor::centre;
    /// From the anchored region's own pivot point to the pivot.
    Vec2 anchoredPosition{0};
    /// How much larger the rectangle is than the anchored region; its size, when the anchors coincide.
    Vec2 sizeDelta{0};

    /// Of a fixed size, with its own point `where` at `offset` from the same point of the parent.
    static Layout at(Vec2 where, Vec2 offset, Vec2 size) { return {where, where, where, offset, size}; }
    static Layout centred(Vec2 size, Vec2 offset = {}) { return at(anchor::centre, offset, size); }
    /// Stretched over a region of the parent, less the insets.
    static Layout between(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});
    static Layout fill(Insets insets = {}) { return between({0, 0}, {1, 1}, insets); }
};

/// Gives an interface object its rectangle, which follows the parent's. Moving the object moves the rectangle.
class RectTransform : public Component {
public:
    RectTransform() = default;

    /// In the object's own space, whose origin is the pivot.
    Rect rect() const { return Rect::at(-size_ * layout_.pivot, size_); }
    Vec2 size() const { return size_; }
    /// The upright bounds in world space; under a screen canvas, that is in pixels.
    Rect worldBounds() const;
    bool containsWorldPoint(Vec2 point) const;

    Layout layout() const;
    void setLayout(const Layout& layout);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return layout_.sizeDelta; }
    void setSizeDelta(Vec2 sizeDelta);
    /// Keeps the anchored position and the size delta.
    void setAnchors(Vec2 anchorMin, Vec2 anchorMax);

    void onReparented(bool keptWorldPlace) override;

private:
    Rect anchoredRegion() const;

    /// Its `anchoredPosition` is not kept up: the object's position holds that.
    Layout layout_;
    /// Where the anchored position counts from, in the parent's space.
    Vec2 origin_{0};
    Vec2 size_{0};
};

/// The object's rectangle. An object without one gets it now.
RectTransform& rectOf(Object& object);

/// Adds an interface object as the last, and so the topmost, child.
Object& addRect(Object& parent, std::string name, const Layout& layout = Layout::fill());

}  // namespace ember
