#pragma once

#include <vector>

#include "engine/base/current.h"
#include "engine/ui/pointer_events.h"

namespace ember {

class Canvas;

/// Finds what lies under the mouse and each finger, and turns their presses and movements into pointer events.
class EventSystem : public Current<EventSystem> {
public:
    /// The topmost object that takes the pointer at a screen point, or null.
    Object* hitTest(Vec2 screenPoint) const;

    Object* selected() const { return selected_.get(); }
    void select(Object* object);

    /// Once a frame, when the input has been taken in.
    void update();

private:
    friend class Canvas;

    struct Pointer {
        PointerEvent event;
        std::vector<Ref<Object>> hovered;
        /// What a click or a drag would go to, found at the press.
        Ref<Object> clickTarget, dragTarget;
    };

    void updateMouse();
    void updateTouches();
    void moveTo(Pointer& pointer, Vec2 position);
    void hover(Pointer& pointer, Object* hit);
    void press(Pointer& pointer);
    void drag(Pointer& pointer);
    void release(Pointer& pointer);

    std::vector<Canvas*> canvases_;
    Pointer mouse_;
    std::vector<Pointer> fingers_;
    Ref<Object> selected_;
};

inline EventSystem& eventSystem() {
    return EventSystem::current();
}

}  // namespace ember
