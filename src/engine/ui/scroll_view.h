#pragma once

#include "engine/ui/pointer_events.h"

namespace ember {

class RectTransform;

/// Moves its content, a descendant, by drag and wheel. The content's parent is the viewport; give that a `Clip`.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// The content glides on when it is let go.
    bool inertia = true;
    /// The content is kept inside its range. Clear this when something else, such as a page snap, brings it back.
    bool clamped = true;
    /// Interface units per notch of the wheel.
    float wheelStep = 70;

    /// Per axis, from 0 with the content's left or bottom edge at the viewport's to 1 with the opposite edges together.
    Vec2 normalizedPosition() const;
    void setHorizontalNormalizedPosition(float position) { setNormalizedPosition(0, position); }
    void setVerticalNormalizedPosition(float position) { setNormalizedPosition(1, position); }
    /// The share of the content that the viewport shows, per axis and at most 1.
    Vec2 visibleShare() const;

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;
    void onDisable() override;
    void onLateFrame() override;

private:
    Rect viewport() const;
    /// In the viewport's space.
    Rect contentBounds() const;
    void setNormalizedPosition(int axis, float position);
    void moveContent(Vec2 offset);

    Vec2 velocity_{0};
    Vec2 draggedThisFrame_{0};
    bool isDragged_ = false;
};

/// The track of a scroll view's bar. It sizes and moves its handle, hides it while everything fits, and scrolls the
/// view when pressed or dragged.
class Scrollbar : public Component, public PressHandler, public DragHandler {
public:
    Ref<ScrollView> view;
    Ref<RectTransform> handle;
    bool horizontal = false;

    void onPointerDown(const PointerEvent& event) override { onDrag(event); }
    void onDrag(const PointerEvent& event) override;
    void onLateFrame() override;
};

}  // namespace ember
