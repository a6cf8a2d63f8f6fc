/*
 * Follows the mouse and each finger through hovering, pressing, dragging and releasing, and sends
 * the matching events to handlers on the objects concerned. Each frame the canvases are fitted
 * first, then either the mouse or the touches are handled. A pointer is moved before it is
 * pressed, dragged or released, because those steps rely on the hit and the delta that `moveTo`
 * stores. The targets of a press, a click and a drag are chosen at the press and kept in the
 * `Pointer` until `release` clears them.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace ember {
namespace {

/// How far a pointer must go before a press becomes a drag, in pixels.
float dragThreshold() {
    // A screen 1080 pixels high gives 15 pixels; from 720 downwards it stays at 10.
    return std::max(10.0f, screen().height() / 72);
}

template <class Handler>
Handler* asLive(Component& component) {
    return component.isLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object from `object` upwards that has a live handler of this kind.
template <class Handler>
Object* receiverOf(Object* object) {
    for (; object; object = object->parent())
        for (const auto& component : object->components())
            if (asLive<Handler>(*component)) return object;
    return nullptr;
}

// The receiver is taken by value, so a handler that changes the caller's field does not redirect
// the calls still to come. The count is fixed beforehand, so a component added by a handler does
// not get this event.
template <class Handler, class... Args>
void send(Ref<Object> receiver, void (Handler::*call)(const Args&...), const Args&... args) {
    if (!receiver) return;
    // By index, since a handler may add a component.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = receiver->components().size(); i < count; ++i) {
        Component& component = *receiver->components()[i];
        if (auto* handler = asLive<Handler>(component)) component.guarded([&] { (handler->*call)(args...); });
    }
}

/// A press that has begun is always ended, also on a control that has been switched off or hidden meanwhile.
void sendRelease(const PointerEvent& event) {
    if (!event.pressed) return;
    for (std::size_t i = 0, count = event.pressed->components().size(); i < count; ++i) {
        Component& component = *event.pressed->components()[i];
        if (auto* handler = dynamic_cast<PressHandler*>(&component))
            component.guarded([&] { handler->onPointerUp(event); });
    }
}

}  // namespace

Object* EventSystem::hitTest(Vec2 screenPoint) const {
    Object* topmost = nullptr;
    const Canvas* topmostCanvas = nullptr;
    for (const Canvas* canvas : canvases_) {
        // Of two canvases with equal layer and order neither lies under the other, so the one
        // later in the list wins if it is hit.
        if (topmostCanvas && canvas->liesUnder(*topmostCanvas)) continue;
        if (Object* hit = canvas->hitTest(screenPoint)) {
            topmost = hit;
            topmostCanvas = canvas;
        }
    }
    return topmost;
}

void EventSystem::select(Object* object) {
    if (selected_ == object) return;
    // The selection is exchanged before the call, so `onDeselect` already sees the new one.
    send(std::exchange(selected_, object), &SelectHandler::onDeselect);
    send(selected_, &SelectHandler::onSelect);
}

void EventSystem::update() {
    for (Canvas* canvas : canvases_) canvas->fitToScreen();
    if (input().touches().empty())
        updateMouse();
    else
        updateTouches();
}

void EventSystem::updateMouse() {
    const bool pressed = input().wasPressed(Key::MouseLeft);
    const bool released = input().wasReleased(Key::MouseLeft);
    mouse_.event.wheelNotches = input().wheelNotches();
    if (!pressed && !released && mouse_.event.wheelNotches == 0 && input().mouseDelta() == Vec2(0)) return;

    moveTo(mouse_, input().mousePosition());
    // A press and a release within one frame are both handled, in that order, and can still make a
    // click.
    if (pressed)
        press(mouse_);
    else
        drag(mouse_);
    if (released) release(mouse_);
    if (mouse_.event.wheelNotches != 0)
        send(receiverOf<WheelHandler>(mouse_.event.hit.get()), &WheelHandler::onWheel, mouse_.event);
}

void EventSystem::updateTouches() {
    // A finger takes over from the mouse, whose press must not be left hanging.
    hover(mouse_, nullptr);
    // The hover has just been cleared, so no click target matches: the press and any drag end
    // without a click or a drop. On later frames nothing is left to release.
    release(mouse_);

    for (const Touch& touch : input().touches()) {
        // Starting at the touch's own position makes the first delta zero.
        if (touch.phase == TouchPhase::Began) fingers_.push_back({{.pointerId = touch.id, .position = touch.position}});
        const auto finger =
            std::ranges::find(fingers_, touch.id, [](const Pointer& each) { return each.event.pointerId; });
        if (finger == fingers_.end() || touch.phase == TouchPhase::Stationary) continue;

        moveTo(*finger, touch.position);
        if (touch.phase == TouchPhase::Began)
            press(*finger);
        else
            drag(*finger);
        if (touch.phase == TouchPhase::Ended) {
            // Released while the hit is still known, since a click or a drop needs it; only then
            // does the finger leave what it hovered over.
            release(*finger);
            hover(*finger, nullptr);
            fingers_.erase(finger);
        }
    }
}

void EventSystem::moveTo(Pointer& pointer, Vec2 position) {
    pointer.event.delta = position - std::exchange(pointer.event.position, position);
    hover(pointer, hitTest(position));
}

void EventSystem::hover(Pointer& pointer, Object* hit) {
    // A null hit always goes on, so that whatever is still in the hovered list gets its exit.
    if (hit && pointer.event.hit == hit) return;
    pointer.event.hit = hit;

    // The hit object and all its ancestors count as hovered. Moving from one child of a panel to
    // another sends an exit to the first and an enter to the second, while the panel, being in
    // both chains, gets neither.
    std::vector<Ref<Object>> chain;
    for (Object* object = hit; object; object = object->parent()) chain.emplace_back(object);
    const auto previous = std::exchange(pointer.hovered, chain);
    for (const auto& object : previous)
        if (std::ranges::count(chain, object) == 0) send(object, &HoverHandler::onPointerExit, pointer.event);
    for (const auto& object : chain)
        if (std::ranges::count(previous, object) == 0) send(object, &HoverHandler::onPointerEnter, pointer.event);
}

void EventSystem::press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    Object* const hit = event.hit.get();
    event.pressPosition = event.position;
    event.delta = {};
    // Each kind of handler is sought on its own, so a button inside a draggable list takes the
    // press and the click while the list takes the drag.
    event.pressed = receiverOf<PressHandler>(hit);
    pointer.clickTarget = receiverOf<ClickHandler>(hit);
    pointer.dragTarget = receiverOf<DragHandler>(hit);

    // A press where nothing can be selected clears the selection.
    select(receiverOf<SelectHandler>(hit));
    send(event.pressed, &PressHandler::onPointerDown, event);
}

void EventSystem::drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!pointer.dragTarget || event.delta == Vec2(0)) return;

    if (!event.dragged) {
        // A press handler may have switched the target off, as a strike's button does with the list that holds it.
        if (receiverOf<DragHandler>(pointer.dragTarget.get()) != pointer.dragTarget.get()) return;
        if (distance(event.position, event.pressPosition) < dragThreshold()) return;
        event.dragged = pointer.dragTarget;
        send(event.dragged, &DragHandler::onBeginDrag, event);
        // A drag that goes to another object cancels the click and ends the press at once.
        // `pressed` is then cleared so that `release` does not send a second `onPointerUp`.
        if (pointer.clickTarget != event.dragged) pointer.clickTarget = nullptr;
        if (event.pressed != event.dragged) {
            sendRelease(event);
            event.pressed = nullptr;
        }
        // What lies under the pointer is entered anew, now with something in hand.
        hover(pointer, nullptr);
        hover(pointer, hitTest(event.position));
    }
    send(event.dragged, &DragHandler::onDrag, event);
}

void EventSystem::release(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    sendRelease(event);
    // A click needs the pointer to be released over the same click handler it was pressed on. An
    // object that is both dragged and clicked, and let go over itself, is therefore clicked and
    // not dropped. `onEndDrag` comes last either way.
    if (pointer.clickTarget && pointer.clickTarget == receiverOf<ClickHandler>(event.hit.get()))
        send(pointer.clickTarget, &ClickHandler::onPointerClick, event);
    else if (event.dragged)
        send(receiverOf<DropHandler>(event.hit.get()), &DropHandler::onDrop, event);
    send(event.dragged, &DragHandler::onEndDrag, event);

    event.pressed = event.dragged = pointer.clickTarget = pointer.dragTarget = nullptr;
}

}  // namespace ember
