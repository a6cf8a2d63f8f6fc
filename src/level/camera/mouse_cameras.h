#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// Ways of steering an object, usually a camera, with the mouse. No battle uses them.

namespace ember {

/// Tilts its object towards the mouse.
class CameraEffectMouse : public Component {
public:
    /// The largest tilt about the vertical and the horizontal axis, in degrees.
    Vec2 range{5, 3};

    Ref<Object> mTrans;
    Quat mStart{1, 0, 0, 0};
    /// The mouse's smoothed offset from the middle of the screen, from -1 to 1.
    Vec2 mRot{0};

    void onStart() override;
    void onFrame() override;
};

/// A free strategy camera over the x-z plane: keys, screen edges and the middle button pan, the wheel zooms and tilts.
class MouseRts : public Component {
public:
    int LevelArea = 100;
    /// The pixels along the screen's edges in which the mouse pans.
    int ScrollArea = 25;
    int ScrollSpeed = 25;
    int DragSpeed = 100;
    int ZoomSpeed = 25;
    int ZoomMin = 20;
    int ZoomMax = 100;
    int PanSpeed = 50;
    int PanAngleMin = 25;
    int PanAngleMax = 80;

    void onFrame() override;

private:
    void tilt(float zoom);
    /// Along x and z, per second.
    Vec2 mousePan() const;
};

/// Nudges its object the way the mouse moves while the left button is held.
class MoveCamera : public Component {
public:
    /// The way it goes in one fixed step.
    float Velosity = 5e-6f;

    Ref<Object> myTransform;
    Vec3 mousePos{0};
    bool firstTap = true;

    void onCreate() override;
    void onStart() override;
    void onFixedStep() override;

    // Read by nothing.
    Vec3 positionCamera{0};
    int Counter = 0;
    int FrameCount = 0;
};

}  // namespace ember
