#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

class Camera;
struct Touch;

/// Zooms the map by the wheel or a pinch, about the point under the cursor or between the fingers.
class DragObjectZoom : public Component {
public:
    /// The smallest orthographic size.
    static constexpr float min_CameraZoom = 10;

    Ref<Camera> CameraMain;
    Ref<Object> CameraTransform;
    Vec2 MapSize{0};
    bool isInit = false;

    /// The pixels between the fingers, the orthographic size and the world point held, when the zoom began.
    float distanceFirst = 0;
    float cameraSizeFirst = 0;
    Vec2 zoomCenterFirst{0};

    void onStart() override;
    void onFrame() override;

    /// One step of the wheel; a positive one zooms in.
    void ScrollUpdate(float scroll, Vec2 screenPoint);
    /// Moves the camera as near there as the map's edges allow.
    void MoveCameraPos(Vec2 target);

private:
    Routine setUp();
    void pinch(const Touch& first, const Touch& second);
    float allowedSize(float size) const;
    /// Eases the size towards the view's half height, and puts the held point where that view has `screenPoint`.
    void approach(Vec2 halfView, Vec2 screenPoint);
};

}  // namespace ember
