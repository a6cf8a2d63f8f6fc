#pragma once

#include "engine/ui/pointer_events.h"
#include "level/enemies/unit_enemy.h"

namespace ember {

class DragObject;

/// A tower's tap area. A tap selects the tower, a double tap fires its hell-fire, and a drag goes on to the map.
class ButtonCollider : public Component, public PressHandler, public DragHandler, public RaycastFilter {
public:
    /// The most real seconds between the taps of a double tap.
    static constexpr float MinClickTime = 0.2f;

    Ref<Tower> tower;
    Ref<DragObject> mapSurface;

    void InitTower(Tower& towerValue);

    bool takesPointerAt(Vec2 screenPoint) const override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onDestroy() override { endMapDrag(); }

    // The game binds no area to these.
    EnemyRef unitEnemy;
    Ref<Weapon> weapon;
    void InitUnitEnemy(UnitEnemy& unitEnemyValue) { unitEnemy = unitEnemyValue; }
    void InitTower(Weapon& weaponValue);

private:
    void onDoubleTap() const;
    void endMapDrag();

    bool isPress = false;
    int PointerId = 0;
    float lastTimeClickBuy = 0;
    /// The pointer whose drag has been handed on to the map.
    std::optional<int> mapPointer_;
};

}  // namespace ember
