/*
 * Draws each path as a closed outline: the modulo joins the last point to the first, and an empty
 * path draws nothing.
 */
#include "engine/render/polygon_collider.h"

#include "engine/render/overlay.h"

namespace ember {

std::size_t PolygonCollider::totalPointCount() const {
    std::size_t count = 0;
    for (const auto& path : paths) count += path.size();
    return count;
}

void PolygonCollider::onDraw() {
    constexpr Color outline = Color::hex(0x90f080);
    const Placement space = object().placement();
    for (const auto& path : paths)
        for (std::size_t i = 0; i < path.size(); ++i)
            overlay().gizmoLine(object(), space.point(path[i]), space.point(path[(i + 1) % path.size()]), outline);
}

}  // namespace ember
