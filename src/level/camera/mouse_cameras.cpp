/*
 * Steers an object by mouse and keys in three independent ways: leaning it towards the cursor,
 * panning and zooming it within limits, or nudging it along a drag. The first two work in each
 * frame, the last in fixed steps.
 */
#include "level/camera/mouse_cameras.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace ember {

void CameraEffectMouse::onStart() {
    mTrans = object();
    mStart = mTrans->localRotation();
}

void CameraEffectMouse::onFrame() {
    const Vec2 middle = screen().size / 2.0f;
    // On a screen 1920 wide, a cursor at x = 1440 gives (1440 - 960) / 960 = 0.5.
    const Vec2 offset = glm::clamp((input().mousePosition() - middle) / middle, -1.0f, 1.0f);
    mRot = lerp(mRot, offset, gameTime().delta() * 5);
    // Built on the starting rotation in each frame, so the tilt does not add up.
    mTrans->setLocalRotation(mStart * fromEuler({-range.y * mRot.y, range.x * mRot.x, 0}));
}

void MouseRts::onFrame() {
    const float seconds = gameTime().delta();
    const float zoom = input().axis("Mouse ScrollWheel") * ZoomSpeed * seconds;
    tilt(zoom);

    const Vec2 pan = Vec2(input().axis("Horizontal"), input().axis("Vertical")) + mousePan() * seconds;
    const Vec3 wanted = object().position3() + Vec3(pan.x, -ZoomSpeed * zoom, pan.y);
    const Vec3 lowest(-LevelArea, ZoomMin, -LevelArea);
    const Vec3 highest(LevelArea, ZoomMax, LevelArea);

    Vec3 place = object().position3();
    // Each axis is judged alone, and a step that would leave its range is dropped, not shortened:
    // at x = 99.5 a step of 1 leaves the camera there, while z may still change.
    for (int axis = 0; axis < 3; ++axis)
        if (wanted[axis] >= lowest[axis] && wanted[axis] <= highest[axis]) place[axis] = wanted[axis];
    object().setPosition3(place);
}

// Zooming in lowers the pitch only below half of `ZoomMax`, but zooming out raises it at any
// height, up to `PanAngleMax`.
void MouseRts::tilt(float zoom) {
    // NOLINTNEXTLINE(bugprone-integer-division): the integer half, as the camera has always had it.
    if (zoom >= 0 && object().position3().y >= ZoomMax / 2) return;
    const float pitch = std::clamp<float>(toEuler(object().rotation()).x - zoom * PanSpeed, PanAngleMin, PanAngleMax);
    object().setRotation(fromEuler({pitch, 0, 0}));
}

Vec2 MouseRts::mousePan() const {
    if (input().isHeld(Key::MouseMiddle))
        return -Vec2(input().axis("Mouse X"), input().axis("Mouse Y")) * static_cast<float>(DragSpeed);

    const Vec2 mouse = input().mousePosition();
    // Each difference of two tests is 1, 0 or -1. With a width of 1920 and an area of 25, x = 1900
    // gives 1 - 0 = 1.
    const Vec2 way((mouse.x >= screen().width() - ScrollArea) - (mouse.x < ScrollArea),
                   (mouse.y > screen().height() - ScrollArea) - (mouse.y < ScrollArea));
    return way * static_cast<float>(ScrollSpeed);
}

void MoveCamera::onCreate() {
    myTransform = object();
}

void MoveCamera::onStart() {
    Counter = FrameCount = 0;
    firstTap = true;
}

void MoveCamera::onFixedStep() {
    Counter = (Counter + 1) % 60;
    if (Counter == 0) ++FrameCount;

    // By the button's state rather than its release, which a frame without a fixed step would hide.
    const bool isHeld = input().isHeld(Key::MouseLeft);
    // `firstTap` says whether the button was up in the previous step. The first step of a press
    // only stores `mousePos`, or the way from the last drag's end would count as movement.
    const bool wasHeld = !std::exchange(firstTap, !isHeld);
    if (!isHeld) return;

    const Vec3 mouse(input().mousePosition(), 0);
    const Vec2 moved = mouse - std::exchange(mousePos, mouse);
    if (wasHeld && moved != Vec2(0))
        myTransform->setPosition3({myTransform->position() + normalized(moved) * Velosity, 0});
}

}  // namespace ember
