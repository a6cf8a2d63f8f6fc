/*
 * Moves a point towards its target each frame, at a pace scaled by game time.
 */
#include "towers/visuals/trace_shot.h"

#include "engine/scene/scene.h"
#include "level/engine_level.h"

namespace ember {

void TraceShot::onStart() {
    const Object* parent = object().parent();
    if (parent && parent->parent()) engineLevel = parent->parent()->find<EngineLevel>();
    Velosity = 30;
    object().setAngle(180);
}

void TraceShot::onFrame() {
    // Measured before the move and against a full sixtieth's travel, so it ends when less than 30
    // units remain.
    if (distance(centerFloat, TargetCoordinateFloat) < Velosity) object().destroy();
    centerFloat = moveTowards(centerFloat, TargetCoordinateFloat, Velosity * gameTime().delta() * 60);
}

}  // namespace ember
