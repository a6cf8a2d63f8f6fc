#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

// A component takes pointer events by also deriving from the handlers below. An event goes to the object under the
// pointer or, failing that, to its nearest ancestor with a live handler of that kind, and there to all such handlers.

namespace ember {

struct PointerEvent {
    static constexpr int mouseId = -1;

    /// `mouseId`, or a finger's id.
    int pointerId = mouseId;
    /// In pixels.
    Vec2 position{0};
    /// The movement since this pointer's previous frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    float wheelNotches = 0;
    /// The topmost object under the pointer, the one that took the press and the one that is being dragged.
    Ref<Object> hit, pressed, dragged;
};

struct PressHandler {
    virtual void onPointerDown(const PointerEvent& event) = 0;
    /// To the object that took the press, wherever the pointer is; also when another object's drag takes over.
    virtual void onPointerUp(const PointerEvent&) {}
};

struct ClickHandler {
    /// Pressed and released over this object.
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, these reach every ancestor of the object under the pointer.
struct HoverHandler {
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
};

struct DragHandler {
    /// The pointer has gone far enough from where it was pressed.
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    /// After `onPointerUp` and any `onDrop`.
    virtual void onEndDrag(const PointerEvent&) {}
};

struct DropHandler {
    /// `event.dragged` was released over this object.
    virtual void onDrop(const PointerEvent& event) = 0;
};

struct WheelHandler {
    virtual void onWheel(const PointerEvent& event) = 0;
};

/// A press selects, until the next press on something else.
struct SelectHandler {
    virtual void onSelect() = 0;
    virtual void onDeselect() {}
};

/// Lets the pointer pass through its object and everything below it.
struct RaycastFilter {
    virtual bool takesPointerAt(Vec2 screenPoint) const = 0;
};

/// Binds functions to presses and clicks without a component of one's own.
struct EventTrigger : Component, PressHandler, ClickHandler {
    std::function<void(const PointerEvent&)> pointerDown, pointerUp, click;

    void onPointerDown(const PointerEvent& event) override { callIfSet(pointerDown, event); }
    void onPointerUp(const PointerEvent& event) override { callIfSet(pointerUp, event); }
    void onPointerClick(const PointerEvent& event) override { callIfSet(click, event); }
};

/// The same for drags.
struct DragTrigger : Component, DragHandler {
    std::function<void(const PointerEvent&)> beginDrag, drag, endDrag;

    void onBeginDrag(const PointerEvent& event) override { callIfSet(beginDrag, event); }
    void onDrag(const PointerEvent& event) override { callIfSet(drag, event); }
    void onEndDrag(const PointerEvent& event) override { callIfSet(endDrag, event); }
};

}  // namespace ember
