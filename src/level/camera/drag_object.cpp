/*
 * Turns presses and drags on the map into camera movement. setUp fetches the camera and map size
 * once the battle has started; until then presses and drags are ignored. onPointerDown picks the
 * pointer, onDrag follows only that one, and onPointerUp lets it go. Pointer and keys both end in
 * DragCamera.
 */
#include "level/camera/drag_object.h"

#include "core/managers.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "level/camera/map_view.h"
#include "level/engine_level.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

void putSelectedTowerAside() {
    EngineTower& towers = *Managers::engineTower;
    if (towers.rightPanelIsEnable()) towers.rightPanelHide();
    if (!towers.selectedTower || isPlacingTower()) return;

    // A paused level shows every tower's footprint.
    if (!Managers::engineLevel->isPause) towers.selectedTower->HideBaseRadius();
    towers.selectedTower->HideRadius();
    towers.selectedTower = nullptr;
}

}  // namespace

void DragObject::onStart() {
    // The last level may have ended in the middle of a drag.
    isDrag = false;
    startRoutine(setUp());
}

Routine DragObject::setUp() {
    co_await untilBattleHasStarted();
    CameraMain = Managers::engineLevel->CameraMain;
    CameraTransform = CameraMain->object();
    MapSize = Managers::engineLevel->GetMapSize();
    isInit = true;
}

void DragObject::onPointerDown(const PointerEvent& event) {
    if (!isInit || isMapCovered()) return;
    // exchange returns the state before this press, so a second finger leaves PointerDragId alone.
    if (!std::exchange(isPress, true)) PointerDragId = event.pointerId;
    putSelectedTowerAside();
}

// Does not ask isMapCovered, so a release ends the drag even if the map was covered meanwhile.
void DragObject::onPointerUp(const PointerEvent& event) {
    if (event.pointerId == PointerDragId) isPress = isDrag = false;
}

void DragObject::onDrag(const PointerEvent& event) {
    if (!isPress || event.pointerId != PointerDragId || !isInit || isMapCovered()) return;
    // On wider screens a pixel counts for less.
    constexpr float referenceWidth = 800;
    // The factor is 1 up to a width of 800 and 0.5 at 1600.
    DragCamera(event.delta * EngineDefine::speedTouche * (referenceWidth / std::max(screen().width(), referenceWidth)));
}

void DragObject::DragCamera(Vec2 dragVector) {
    moveOverMap(*CameraMain, MapSize, CameraTransform->position() - dragVector);
}

void DragObject::MovementCamera() {
    const auto held = [](Key key) { return input().isHeld(key) ? 1.0f : 0.0f; };
    const Vec2 way(held(Key::D) - held(Key::A), held(Key::W) - held(Key::S));
    // Negated because DragCamera subtracts: D alone moves the camera half a unit to the right.
    DragCamera(-way * (input().isHeld(Key::LeftShift) ? 1 : 0.5f));
}

Vec2 DragObject::FixTouchDelta(const Touch& touch) {
    // A touch time of 0 gives infinity or NaN, and the raw movement is returned. Otherwise 10
    // pixels in 0.02 s become 5 for a frame of 0.01 s.
    const float scale = gameTime().delta() / touch.deltaTime;
    return std::isfinite(scale) && scale != 0 ? touch.delta * scale : touch.delta;
}

}  // namespace ember
