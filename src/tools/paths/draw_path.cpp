/*
 * Converts the traced pairs to world points once at the start, samples a curve through them, and
 * draws that stored curve from then on, so later changes to the points do not show.
 */
#include "tools/paths/draw_path.h"

#include "engine/render/overlay.h"

namespace ember {

void DrawPath::genCatmullRomSplines(std::span<const Vec3> points, int pointCount, int segments,
                                    std::vector<Vec3>& vertices) {
    // Clamping repeats the first and last point where a span at either end lacks a neighbour.
    const auto point = [&](int index) { return Vec2(points[std::clamp(index, 0, pointCount - 1)]); };
    vertices.clear();
    for (int span = 0; span < pointCount - 1; ++span) {
        float t = 0;
        for (int segment = 0; segment < segments; ++segment, t += 1.0f / static_cast<float>(segments))
            vertices.emplace_back(catmullRom(point(span - 1), point(span), point(span + 1), point(span + 2), t), 0);
    }
    // Each span stops short of its end point, which the next one starts with, so the last must be
    // added: 42 points give 41 * 25 + 1 = 1026 vertices.
    if (pointCount > 0) vertices.emplace_back(point(pointCount - 1), 0);
}

void DrawPath::onStart() {
    constexpr int doubledPictureHeight = 1536;
    constexpr int segmentsPerSpan = 25;
    coeffCoord = 320;
    // Flips y to run upwards: the pair 231, 8 becomes 462 / 320 = 1.44375 and (1536 - 16) / 320 =
    // 4.75.
    for (std::size_t i = 0; i < arrPoints.size(); i += 2)
        inputPoints.emplace_back(Vec2(2 * arrPoints[i], doubledPictureHeight - 2 * arrPoints[i + 1]) / coeffCoord, -2);
    genCatmullRomSplines(inputPoints, static_cast<int>(inputPoints.size()), segmentsPerSpan, controlPoints);
}

void DrawPath::onDraw() {
    for (std::size_t i = 1; i < controlPoints.size(); ++i) {
        overlay().line(controlPoints[i - 1], controlPoints[i]);
        overlay().gizmoLine(object(), controlPoints[i - 1], controlPoints[i], Color::hex(0xffeb04));
    }
}

}  // namespace ember
