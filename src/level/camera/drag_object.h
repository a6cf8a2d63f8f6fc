#pragma once

#include "engine/ui/pointer_events.h"

namespace ember {

class Camera;
struct Touch;

/// On the surface that covers the map: a drag pans the camera, and a press puts the selected tower aside.
class DragObject : public Component, public PressHandler, public DragHandler {
public:
    /// A drag that began on a tower is under way, so towers let the pointer through.
    static inline bool isDrag = false;

    Ref<Camera> CameraMain;
    Ref<Object> CameraTransform;
    Vec2 MapSize{0};
    bool isInit = false;
    /// The first pointer that is pressed drags; no other takes over while it is held.
    bool isPress = false;
    int PointerDragId = 0;

    void onStart() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    /// Moves the map under the camera by that many world units, as far as its edges allow.
    void DragCamera(Vec2 dragVector);
    /// One step of panning with W, A, S and D; a longer one with shift.
    void MovementCamera();
    /// A touch's movement as if it had taken this frame's time.
    static Vec2 FixTouchDelta(const Touch& touch);

private:
    Routine setUp();
};

}  // namespace ember
