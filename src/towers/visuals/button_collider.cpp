/*
 * Turns pointer events on a tower into selection, hell-fire or a drag of the map. Presses and
 * drags are tracked by separate pointer ids, and DragObject::isDrag is shared by all colliders.
 */
#include "towers/visuals/button_collider.h"

#include "core/managers.h"
#include "engine/scene/game_time.h"
#include "level/camera/drag_object.h"
#include "level/engine_level.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"
#include "towers/weapons/weapon.h"

namespace ember {
namespace {

bool isBeingPlaced(const Tower* tower) {
    return tower && tower->status == UnitStatus::Initializing;
}

}  // namespace

void ButtonCollider::InitTower(Tower& towerValue) {
    tower = towerValue;
}

void ButtonCollider::InitTower(Weapon& weaponValue) {
    weapon = weaponValue;
}

bool ButtonCollider::takesPointerAt(Vec2) const {
    // No tower takes the pointer during a map drag or while the selected tower is being placed.
    return !DragObject::isDrag && !isBeingPlaced(tower.get()) &&
           !isBeingPlaced(Managers::engineTower->selectedTower.get());
}

void ButtonCollider::onPointerDown(const PointerEvent& event) {
    // Further fingers are ignored until the first one lifts.
    if (std::exchange(isPress, true)) return;
    PointerId = event.pointerId;
    if (Managers::engineLevel->isOptions) return;

    EngineTower& manager = *Managers::engineTower;
    if (!isBeingPlaced(manager.selectedTower.get())) manager.hideSelectedRings();
    if (!tower || isBeingPlaced(tower.get())) return;
    tower->ButtonClick_TOWER_SELECTED();
    if (tower->status != UnitStatus::Working) return;

    const float now = gameTime().realNow();
    // Taps at 5.00 and 5.15 are 0.15 apart and count as double. Each tap on a working tower
    // restarts the measure, so a third at 5.30 counts again.
    if (now - std::exchange(lastTimeClickBuy, now) < MinClickTime) onDoubleTap();
}

void ButtonCollider::onDoubleTap() const {
    // While the hell-fire reloads, a double tap does nothing.
    if (tower->StatusHellFire == HELLFIRE_STATUS::FIRE)
        Managers::engineTower->GlobalHellFire(tower->UnitName);
    else if (tower->StatusHellFire == HELLFIRE_STATUS::AVAILABLE)
        Managers::engineTower->ButtonClick_HellFire();
}

void ButtonCollider::onPointerUp(const PointerEvent& event) {
    if (event.pointerId == PointerId) isPress = false;
}

void ButtonCollider::onBeginDrag(const PointerEvent& event) {
    // The first pointer to drag owns the map until it ends.
    if (mapPointer_) return;
    mapPointer_ = event.pointerId;
    DragObject::isDrag = true;
    mapSurface->onPointerDown(event);
}

void ButtonCollider::onDrag(const PointerEvent& event) {
    mapSurface->onDrag(event);
}

void ButtonCollider::onEndDrag(const PointerEvent& event) {
    if (mapPointer_ == event.pointerId) endMapDrag();
}

void ButtonCollider::endMapDrag() {
    // Only the collider that began the drag may clear the shared flag. onDestroy comes here too,
    // so a tower removed in mid-drag does not leave it set.
    if (!mapPointer_) return;
    if (mapSurface) mapSurface->onPointerUp({.pointerId = *mapPointer_});
    DragObject::isDrag = false;
    mapPointer_.reset();
}

}  // namespace ember
