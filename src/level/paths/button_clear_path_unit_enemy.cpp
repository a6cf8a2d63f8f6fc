/*
 * Has the level clear its road markers when the pointer that pressed the button is released at
 * least 3 seconds later; after 2.9 seconds, or by another pointer, nothing happens.
 */
#include "level/paths/button_clear_path_unit_enemy.h"

#include "core/managers.h"
#include "engine/scene/game_time.h"
#include "level/engine_level.h"

namespace ember {

void ButtonClearPathUnitEnemy::onPointerDown(const PointerEvent& event) {
    PointerId = event.pointerId;
    timeStamp = gameTime().realNow();
}

void ButtonClearPathUnitEnemy::onPointerUp(const PointerEvent& event) {
    constexpr float longPress = 3;
    if (event.pointerId != PointerId || gameTime().realNow() - timeStamp < longPress) return;
    Managers::engineLevel->ClearPathUnitEnemy();
    timeStamp = 0;
}

}  // namespace ember
