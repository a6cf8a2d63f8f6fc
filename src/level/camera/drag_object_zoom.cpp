/*
 * Zooms by mouse wheel or by a pinch of two fingers, about the point under the pointer. onFrame
 * picks the gesture, ScrollUpdate or pinch works out the wanted size, and approach takes the
 * camera part of the way there. Both gestures must set zoomCenterFirst before approach reads it:
 * the wheel does so on each scroll, the pinch when a finger lands.
 */
#include "level/camera/drag_object_zoom.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "level/camera/map_view.h"
#include "level/engine_level.h"

namespace ember {

void DragObjectZoom::onStart() {
    startRoutine(setUp());
}

Routine DragObjectZoom::setUp() {
    co_await untilBattleHasStarted();
    CameraMain = Managers::engineLevel->CameraMain;
    CameraTransform = CameraMain->object();
    MapSize = Managers::engineLevel->GetMapSize();
    input().multiTouch = true;
    // The opening view is chosen within the limits, and a saved one is brought within them, as it stands: a first
    // step of the zoom would take it some way that hangs on how long the first frame took.
    CameraMain->orthographicSize = allowedSize(CameraMain->orthographicSize);
    MoveCameraPos(CameraTransform->position());
    isInit = true;
}

void DragObjectZoom::onFrame() {
    if (!isInit || isMapCovered() || isPlacingTower() || Managers::engineLevel->isAirStrikeInit) return;

    // The wheel has precedence; touches are looked at only in a frame without scrolling.
    if (const float scroll = input().axis("Mouse ScrollWheel"); scroll != 0)
        ScrollUpdate(scroll, input().mousePosition());
    else if (const auto touches = input().touches(); touches.size() == 2)
        pinch(touches[0], touches[1]);
}

void DragObjectZoom::ScrollUpdate(float scroll, Vec2 screenPoint) {
    constexpr float sizePerScroll = 10;
    cameraSizeFirst = CameraMain->orthographicSize;
    zoomCenterFirst = CameraMain->screenToWorld(screenPoint);
    // A positive scroll shrinks the view: 0.1 takes a size of 5 down to 4.
    const float wanted = std::min(cameraSizeFirst - sizePerScroll * scroll, MapSize.y / 2);
    approach({wanted * CameraMain->aspect(), allowedSize(wanted)}, screenPoint);
}

void DragObjectZoom::pinch(const Touch& first, const Touch& second) {
    const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    const float spread = distance(first.position, second.position);
    const Vec2 middle = (first.position + second.position) / 2.0f;

    if (either(TouchPhase::Began)) {
        cameraSizeFirst = CameraMain->orthographicSize;
        distanceFirst = spread;
        zoomCenterFirst = CameraMain->screenToWorld(middle);
    } else if (either(TouchPhase::Moved) && spread != 0) {
        // Measured from the start of the pinch, not from the last frame: size 6 at a spread of 200
        // becomes 3 at 400. The test above keeps a spread of 0 out of the division.
        approach(Vec2(CameraMain->aspect(), 1) * allowedSize(cameraSizeFirst * distanceFirst / spread), middle);
    }
}

float DragObjectZoom::allowedSize(float size) const {
    size = std::min(size, MapSize.y / 2);
    // On a map of 30 by 20 at aspect 2, the height allows a size of 10, but without MaxScale the
    // width cuts it to 7.5.
    if (!Managers::dataManager->UserData.MaxScale) size = std::min(size, MapSize.x / 2 / CameraMain->aspect());
    // Applied last, so the minimum wins over the map's limits.
    return std::max(size, min_CameraZoom);
}

void DragObjectZoom::approach(Vec2 halfView, Vec2 screenPoint) {
    float& size = CameraMain->orthographicSize;
    size = lerp(size, halfView.y, gameTime().realDelta() * EngineDefine::speedToucheZoom);
    // The bracket turns the screen point into -1 to 1 on each axis. The middle gives 0 and centres
    // the camera on zoomCenterFirst; an x of 1 puts the camera half a view to its left.
    MoveCameraPos(zoomCenterFirst - halfView * (2.0f * screenPoint / screen().size - 1.0f));
}

void DragObjectZoom::MoveCameraPos(Vec2 target) {
    moveOverMap(*CameraMain, MapSize, target);
}

}  // namespace ember
