#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

/// Previews a path that was traced on a picture as a smooth curve of debug lines.
class DrawPath : public Component {
public:
    /// Pairs of x and y in the picture's pixels, y counted downwards.
    std::array<int, 84> arrPoints{231, -50, 231, 8,   232, 44,  240, 109, 257, 174, 299, 228, 346, 250, 406, 258, 461,
                                  237, 506, 189, 544, 130, 602, 72,  672, 40,  742, 32,  810, 47,  870, 78,  901, 135,
                                  914, 187, 915, 221, 916, 257, 914, 306, 916, 363, 913, 494, 910, 583, 898, 639, 876,
                                  694, 840, 723, 783, 731, 727, 710, 687, 665, 663, 586, 639, 502, 578, 446, 501, 411,
                                  403, 405, 313, 420, 246, 459, 199, 524, 174, 608, 161, 672, 164, 754, 164, 810};
    /// Doubled pixels per world unit.
    float coeffCoord = 0;
    /// The curve's vertices.
    std::vector<Vec3> controlPoints;
    /// `arrPoints` in world units.
    std::vector<Vec3> inputPoints;

    /// Fills `vertices` with the Catmull-Rom curve through the first `pointCount` points, flat and with `segments`
    /// pieces from each point to the next.
    static void genCatmullRomSplines(std::span<const Vec3> points, int pointCount, int segments,
                                     std::vector<Vec3>& vertices);

    void onStart() override;
    void onDraw() override;
};

}  // namespace ember
