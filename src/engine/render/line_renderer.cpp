/*
 * Places a line's points and hands them, with widths and colours, to a `Ribbon` that draws them in
 * the material's look.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/ribbon.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace ember {

void LineRenderer::setCircle(float radius, int segments) {
    points.clear();
    // Runs to `segments` inclusive, so the last point falls on the first: 4 segments give five
    // points, at 0, -90, -180, -270 and -360 degrees.
    for (int i = 0; i <= segments; ++i)
        points.push_back(directionOf(-360 * static_cast<float>(i) / static_cast<float>(segments)) * radius);
}

void LineRenderer::draw(DrawList& list, const View& view) {
    // The object's scale reaches the points through `space`, but not the widths or tile length.
    const Ribbon ribbon{.points = points,
                        .space = view.toPixels(useWorldSpace ? Placement{} : object().placement()),
                        .loop = loop,
                        .startWidth = startWidth * view.pixelsPerUnit,
                        .endWidth = endWidth * view.pixelsPerUnit,
                        .startColor = startColor,
                        .endColor = endColor,
                        .tileLength = tileLength * view.pixelsPerUnit};
    ribbon.draw(list, look());
}

}  // namespace ember
