#pragma once

#include <vector>

#include "engine/base/math.h"

namespace ember {

/// A view of the map: its centre and its half height, in world units.
struct MapView {
    Vec2 centre{0};
    float size = 0;
};

/// The roads' courses, each as points from its start to its end, and the screen's bars, as fractions of the screen.
struct Field {
    std::vector<std::vector<Vec2>> courses;
    std::vector<Rect> bars;
    Vec2 mapSize{0};
    float aspect = 1;
};

/// The view nearest to `wanted` that shows the end of every road and no road under a bar beyond the stretch where it
/// comes onto the screen, and that the camera may take. Where none does, the one that hides the least.
MapView chooseOpeningView(const Field& field, MapView wanted);

}  // namespace ember
