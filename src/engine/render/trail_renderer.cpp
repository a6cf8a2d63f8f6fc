/*
 * Each late frame drops the points that have outlived their time and leaves a new one once the
 * object has moved far enough; drawing strings them into one ribbon from the object backwards.
 */
#include "engine/render/trail_renderer.h"

#include <ranges>

#include "engine/render/ribbon.h"
#include "engine/render/view.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace ember {

void TrailRenderer::onLateFrame() {
    const double now = gameTime().preciseNow();
    std::erase_if(marks_, [&](const Mark& mark) { return now - mark.leftAt > time; });

    const Vec2 position = object().position();
    // With a spacing of 0.2, an object that moves 0.15 a frame leaves a point every second frame,
    // 0.3 apart.
    if (marks_.empty() || distance(position, marks_.back().position) >= pointSpacing) marks_.push_back({position, now});
}

void TrailRenderer::draw(DrawList& list, const View& view) {
    // The object's present position leads, so that the ribbon reaches it between two points as
    // well.
    points_.assign(1, object().position());
    for (const Mark& mark : marks_ | std::views::reverse) points_.push_back(mark.position);

    const Ribbon ribbon{.points = points_,
                        .space = view.toPixels(Placement{}),
                        .startWidth = startWidth * view.pixelsPerUnit,
                        .endWidth = endWidth * view.pixelsPerUnit,
                        .startColor = startColor,
                        .endColor = endColor};
    ribbon.draw(list, look());
}

}  // namespace ember
