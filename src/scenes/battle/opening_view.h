#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace ember {

/// A view of the map: its centre and its half height, in world units.
struct MapView {
    Vec2 centre{0};
    float size = 0;
    bool operator==(const MapView&) const = default;
};

/// The roads' courses, each as points from its start to its end, the towers that stand, and the screen's bars as they
/// are drawn, as fractions of the screen.
struct Field {
    std::vector<std::vector<Vec2>> courses;
    /// Where towers stand: each must show, clear of the bars.
    std::vector<Vec2> towers;
    std::vector<Rect> bars;
    /// For each bar that may stand in more than one place, those places, of which the view chooses one.
    std::vector<std::vector<Rect>> choices;
    /// A bar that stands this close to the screen's edge, as fractions of it, stands on that edge.
    Vec2 edgeBand{0};
    Vec2 mapSize{0};
    float aspect = 1;
};

/// A view, and the place that each bar of the field's choices takes in it.
struct Opening {
    MapView view;
    std::vector<int> places;
    bool operator==(const Opening&) const = default;
};

/// What a view hides of the field under the given bars: the road's points under a bar, but where a road crosses the
/// edge that the bar stands on for about the bar's depth, and the roads' ends and the towers that do not show clear of
/// the bars. A road's half width and an end's distance from the screen's edge are in world units.
struct Hidden {
    int roadPoints = 0;
    int unseen = 0;
    /// The first road point hidden, as its course and its index there.
    std::pair<int, int> first{-1, -1};
    bool none() const { return roadPoints == 0 && unseen == 0; }
};
Hidden hiddenIn(const Field& field, std::span<const Rect> bars, MapView view, float roadHalfWidth = 0,
                float endMargin = 0);

/// The view nearest to `wanted` that shows the end of every road and every tower, and no road under a bar but where
/// it crosses the screen's edge, and that the camera may take. Where none does, the one that hides the least.
Opening chooseOpeningView(const Field& field, MapView wanted);
/// That view as the camera may take it, with the bars placed where they hide least of it, unless it leaves a road's
/// end or a tower unseen.
std::optional<Opening> openingKeeping(const Field& field, MapView view);
/// The view that the camera takes for that one: no larger than the map allows, and on the map.
MapView onMap(const Field& field, MapView view);

}  // namespace ember
