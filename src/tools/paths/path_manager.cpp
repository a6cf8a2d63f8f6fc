/*
 * Evaluates a path as a chain of Catmull-Rom spans and draws it, with a cross on each child whose
 * name marks a waypoint. The curve comes from `pointsEqual` alone; the children only add the
 * crosses.
 */
#include "tools/paths/path_manager.h"

#include "engine/base/numbers.h"
#include "engine/render/overlay.h"

namespace ember {

Vec2 PathManager::GetPointEqual(float t) const {
    if (pointsEqual.size() < 4) throw std::length_error("A path needs at least four points");
    // Each span needs a neighbour on both sides, so the first and last points only shape the
    // curve.
    const int spans = static_cast<int>(pointsEqual.size()) - 3;
    const float along = static_cast<float>(spans) * t;
    // With 7 points there are 4 spans, and t = 1 gives 4: the clamp keeps span 3, whose remainder
    // of 1 is its end.
    const int span = std::clamp(floorToInt(along), 0, spans - 1);
    const Vec2* p = &pointsEqual[span];
    return catmullRom(p[0], p[1], p[2], p[3], along - static_cast<float>(span));
}

void PathManager::onDraw() {
    // A float, so that `i / pieces` is not an integer division.
    constexpr float pieces = 128;
    for (int i = 0; i < pieces; ++i)
        overlay().gizmoLine(object(), GetPointEqual(i / pieces), GetPointEqual((i + 1) / pieces), Color::hex(0xffeb04));

    for (const Object* child : object().children()) {
        if (!child->name.starts_with("Waypoint")) continue;
        const Color color = Color::hex(child->name == "WaypointStart" ? 0x40ff40
                                       : child->name == "WaypointEnd" ? 0xff4040
                                                                      : 0xffffff);
        for (const Vec2 arm : {Vec2(0.2f, 0.2f), Vec2(0.2f, -0.2f)})
            overlay().gizmoLine(object(), child->position() - arm, child->position() + arm, color);
    }
}

}  // namespace ember
