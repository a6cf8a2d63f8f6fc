#include "scenes/battle/opening_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "level/camera/drag_object_zoom.h"

namespace ember {
namespace {

/// Roads are wider than their courses: a bar keeps as far from a course as it can, from the first of these distances
/// to the last.
constexpr std::array roadHalfWidths{1.2f, 0.5f, 0.0f};
/// A road's end lies this far within the screen, so that its base shows.
constexpr float endMargin = 2;
/// Between the views that are tried.
constexpr float sizeStep = 0.5f;
constexpr float placeStep = 0.5f;

/// The largest view that the zoom allows, which is no wider than the map.
float largestSize(const Field& field) {
    return std::min(field.mapSize.y / 2, field.mapSize.x / 2 / field.aspect);
}

Vec2 halfExtent(const Field& field, float size) {
    return {size * field.aspect, size};
}

/// How far the camera may move from the map's middle with a view of that size.
Vec2 leeway(const Field& field, float size) {
    return glm::max(field.mapSize / 2.0f - halfExtent(field, size), Vec2(0));
}

MapView onMap(const Field& field, MapView view) {
    view.size = std::min(view.size, field.mapSize.y / 2);
    const Vec2 reach = leeway(field, view.size);
    view.centre = glm::clamp(view.centre, -reach, reach);
    return view;
}

/// The camera's first small step out at the level's start, which holds the screen's lower left corner in place.
MapView afterFirstStep(const Field& field, MapView view) {
    const float wanted = std::min(view.size + 1, field.mapSize.y / 2);
    const float allowed = std::max(std::min(wanted, largestSize(field)), DragObjectZoom::min_CameraZoom);
    const Vec2 corner = view.centre - halfExtent(field, view.size);
    return onMap(field, {corner + Vec2(wanted * field.aspect, allowed), allowed});
}

/// How much of the roads the view hides: an unseen end outweighs any length of road under a bar.
int faultsIn(const Field& field, MapView view, float roadHalfWidth, int enough) {
    const Vec2 extent = 2.0f * halfExtent(field, view.size);
    const Vec2 margin = Vec2(roadHalfWidth) / extent;
    const Vec2 endInset = Vec2(endMargin) / extent;
    const auto underBar = [&](Vec2 fraction) {
        return std::ranges::any_of(field.bars, [&](const Rect& bar) {
            return Rect{bar.min - margin, bar.max + margin}.contains(fraction);
        });
    };
    int faults = 0;
    for (const std::vector<Vec2>& course : field.courses) {
        bool entering = true;
        for (const Vec2 point : course) {
            const Vec2 fraction = (point - view.centre) / extent + 0.5f;
            if (!Rect::unit().contains(fraction))
                entering = true;
            else if (!underBar(fraction))
                entering = false;
            else if (!entering && ++faults >= enough)
                return faults;
        }
        const Vec2 end = (course.back() - view.centre) / extent + 0.5f;
        if (!Rect{endInset, Vec2(1) - endInset}.contains(end) || underBar(end)) faults += 100000;
    }
    return faults;
}

/// Counts no further than `enough`.
int faultsOf(const Field& field, MapView view, float roadHalfWidth, int enough = std::numeric_limits<int>::max()) {
    const int before = faultsIn(field, view, roadHalfWidth, enough);
    return before >= enough ? before
                            : std::max(before, faultsIn(field, afterFirstStep(field, view), roadHalfWidth, enough));
}

/// Every place that a view of that size may take, nearest to `centre` first.
std::vector<Vec2> placesFor(const Field& field, float size, Vec2 centre) {
    const Vec2 reach = leeway(field, size);
    std::vector<Vec2> places;
    for (float x = -reach.x; x <= reach.x + 0.001f; x += placeStep)
        for (float y = -reach.y; y <= reach.y + 0.001f; y += placeStep) places.emplace_back(x, y);
    places.push_back(glm::clamp(centre, -reach, reach));
    std::ranges::stable_sort(places, {}, [centre](Vec2 place) { return distance(place, centre); });
    return places;
}

/// The sizes to try, nearest to `size` first, and larger before smaller.
std::vector<float> sizesAround(const Field& field, float size) {
    const float largest = largestSize(field);
    const float smallest = std::min(DragObjectZoom::min_CameraZoom, largest);
    size = std::clamp(size, smallest, largest);
    std::vector<float> sizes{size};
    for (float step = sizeStep;; step += sizeStep) {
        const bool up = size + step <= largest, down = size - step >= smallest;
        if (!up && !down) break;
        if (up) sizes.push_back(size + step);
        if (down) sizes.push_back(size - step);
    }
    if (sizes.back() != largest) sizes.push_back(largest);
    return sizes;
}

}  // namespace

MapView chooseOpeningView(const Field& field, MapView wanted) {
    const float smallest = std::min(DragObjectZoom::min_CameraZoom, largestSize(field));
    MapView best = onMap(field, {wanted.centre, std::clamp(wanted.size, smallest, largestSize(field))});
    for (const float roadHalfWidth : roadHalfWidths) {
        int fewest = faultsOf(field, best, roadHalfWidth);
        for (const float size : sizesAround(field, wanted.size)) {
            if (fewest == 0) return best;
            for (const Vec2 place : placesFor(field, size, wanted.centre)) {
                const int faults = faultsOf(field, {place, size}, roadHalfWidth, fewest);
                if (faults >= fewest) continue;
                best = {place, size};
                fewest = faults;
                if (fewest == 0) return best;
            }
        }
    }
    return best;
}

}  // namespace ember
