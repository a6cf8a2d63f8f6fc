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
    /// For each bar that may stand in more than one place, those places, of which the view chooses one.
    std::vector<std::vector<Rect>> choices;
    /// How close to the screen's edges a road that comes onto the screen is still coming on, as fractions of it.
    Vec2 entryBand{0};
    Vec2 mapSize{0};
    float aspect = 1;
};

/// A view, and the place that each bar of the field's choices takes in it.
struct Opening {
    MapView view;
    std::vector<int> places;
};

/// The view nearest to `wanted` that shows the end of every road and no road under a bar beyond the stretch where it
/// comes onto the screen, and that the camera may take. Where none does, the one that hides the least.
Opening chooseOpeningView(const Field& field, MapView wanted);

}  // namespace ember
