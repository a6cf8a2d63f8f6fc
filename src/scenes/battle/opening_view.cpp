#include "scenes/battle/opening_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "level/camera/drag_object_zoom.h"

namespace ember {
namespace {

/// Roads are wider than their courses: a bar keeps as far from a course as it can, from the first of these distances
/// to the last.
constexpr std::array roadHalfWidths{1.2f, 0.5f, 0.2f, 0.0f};
/// A road's end lies as far within the screen as a view can keep it without a road under a bar, of these distances:
/// the first shows the whole base that stands beyond the end, the last at least most of it.
constexpr std::array endMargins{5.0f, 3.5f, 2.0f};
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

/// The camera's first small step out at the level's start. It aims at the view that holds the screen's lower left
/// corner in place, and its size goes that part of the way there, which hangs on the length of the first frame.
MapView afterFirstStep(const Field& field, MapView view, float part) {
    const float wanted = std::min(view.size + 1, field.mapSize.y / 2);
    const float allowed = std::max(std::min(wanted, largestSize(field)), DragObjectZoom::min_CameraZoom);
    const Vec2 corner = view.centre - halfExtent(field, view.size);
    return onMap(field, {corner + Vec2(wanted * field.aspect, allowed), view.size + (allowed - view.size) * part});
}
constexpr std::array firstStepParts{0.25f, 0.5f, 0.75f, 1.0f};

/// How much of the roads the view hides: an unseen end outweighs any length of road under a bar. A road may run under a
/// bar where it crosses the screen's edge, coming on or going off, up to where it shows.
int faultsIn(const Field& field, std::span<const Rect> bars, MapView view, float roadHalfWidth, int enough,
             float endMargin) {
    const Vec2 extent = 2.0f * halfExtent(field, view.size);
    const Vec2 margin = Vec2(roadHalfWidth) / extent;
    const Vec2 endInset = Vec2(endMargin) / extent;
    const auto underBar = [&](Vec2 fraction) {
        return std::ranges::any_of(bars, [&](const Rect& bar) {
            return Rect{bar.min - margin, bar.max + margin}.contains(fraction);
        });
    };
    const Rect inner = {field.entryBand, Vec2(1) - field.entryBand};
    int faults = 0;
    for (const std::vector<Vec2>& course : field.courses) {
        // The points under a bar since the road last showed or crossed the screen's edge, and whether they follow the
        // edge or the road's start.
        int hidden = 0;
        bool fromTheEdge = true;
        for (const Vec2 point : course) {
            const Vec2 fraction = (point - view.centre) / extent + 0.5f;
            if (!inner.contains(fraction)) {
                hidden = 0;
                fromTheEdge = true;
            } else if (underBar(fraction)) {
                ++hidden;
            } else {
                if (!fromTheEdge && (faults += hidden) >= enough) return faults;
                hidden = 0;
                fromTheEdge = false;
            }
        }
        if (!fromTheEdge) faults += hidden;
        const Vec2 end = (course.back() - view.centre) / extent + 0.5f;
        if (!Rect{endInset, Vec2(1) - endInset}.contains(end) || underBar(end)) faults += 100000;
    }
    return faults;
}

/// Faults in the view and after the camera's first step, with the places of the bars that have fewest, counted no
/// further than `enough`.
struct Faults {
    int count = 0;
    std::vector<int> places;
};

Faults faultsOf(const Field& field, MapView view, float roadHalfWidth, float endMargin,
                int enough = std::numeric_limits<int>::max(), std::span<const int> start = {}) {
    std::vector<MapView> seen{view};
    for (const float part : firstStepParts) seen.push_back(afterFirstStep(field, view, part));
    std::vector<Rect> bars = field.bars;
    const std::size_t fixed = bars.size();
    // Bars that would meet each other count as hiding everything.
    const auto count = [&](const std::vector<int>& places, int limit) {
        bars.resize(fixed);
        for (std::size_t bar = 0; bar < places.size(); ++bar) {
            const Rect& place = field.choices[bar][places[bar]];
            if (std::ranges::any_of(bars.begin() + fixed, bars.end(),
                                    [&](const Rect& other) { return other.overlaps(place); }))
                return limit;
            bars.push_back(place);
        }
        // A road kept further from the bars also seems to come on further, so the bars are kept from the courses
        // too.
        int faults = 0;
        for (const MapView& each : seen) {
            faults = std::max(faults, faultsIn(field, bars, each, roadHalfWidth, limit, endMargin));
            if (roadHalfWidth > 0 && faults < limit)
                faults = std::max(faults, faultsIn(field, bars, each, 0, limit, endMargin));
            if (faults >= limit) return faults;
        }
        return faults;
    };
    // Each bar in turn takes the place where the view hides least, while the others stay, until none moves; from the
    // usual places and from those that suited the last view.
    Faults fewest{count(std::vector<int>(field.choices.size(), 0), enough), std::vector<int>(field.choices.size(), 0)};
    if (!start.empty() && fewest.count > 0)
        if (const int faults = count({start.begin(), start.end()}, std::min(fewest.count, enough));
            faults < std::min(fewest.count, enough))
            fewest = {faults, {start.begin(), start.end()}};
    const auto tryPlaces = [&](std::vector<int> trial) {
        if (trial == fewest.places) return false;
        const int faults = count(trial, std::min(fewest.count, enough));
        if (faults >= std::min(fewest.count, enough)) return false;
        fewest = {faults, std::move(trial)};
        return true;
    };
    const std::size_t movable = field.choices.size();
    for (bool moved = true; moved && fewest.count > 0;) {
        moved = false;
        for (std::size_t bar = 0; bar < movable && fewest.count > 0; ++bar)
            for (int place = 0; place < std::ssize(field.choices[bar]) && fewest.count > 0; ++place) {
                std::vector<int> trial = fewest.places;
                trial[bar] = place;
                moved |= tryPlaces(std::move(trial));
            }
        // Where no bar alone can do better in a view that would be the best yet, two move at once.
        if (moved || fewest.count == 0 || fewest.count >= enough) continue;
        for (std::size_t first = 0; first < movable && !moved; ++first)
            for (std::size_t second = first + 1; second < movable && !moved; ++second)
                for (int one = 0; one < std::ssize(field.choices[first]) && !moved; ++one)
                    for (int other = 0; other < std::ssize(field.choices[second]) && !moved; ++other) {
                        std::vector<int> trial = fewest.places;
                        trial[first] = one;
                        trial[second] = other;
                        moved = tryPlaces(std::move(trial));
                    }
    }
    return fewest;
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

/// Whether the view, and the views after the camera's first step, show every road's end.
bool showsTheEnds(const Field& field, MapView view, float endMargin) {
    const auto shows = [&](MapView seen) {
        const Vec2 extent = 2.0f * halfExtent(field, seen.size);
        const Rect within{Vec2(endMargin) / extent, Vec2(1) - Vec2(endMargin) / extent};
        return std::ranges::all_of(field.courses, [&](const std::vector<Vec2>& course) {
            return within.contains((course.back() - seen.centre) / extent + 0.5f);
        });
    };
    return shows(view) &&
           std::ranges::all_of(firstStepParts, [&](float part) { return shows(afterFirstStep(field, view, part)); });
}

/// The best view with the roads' ends that far within the screen, and how much of the roads it hides.
std::pair<Opening, int> chooseWith(const Field& field, MapView wanted, float endMargin) {
    const float smallest = std::min(DragObjectZoom::min_CameraZoom, largestSize(field));
    const MapView usual = onMap(field, {wanted.centre, std::clamp(wanted.size, smallest, largestSize(field))});
    // The bars matter only in the views that show every road's end, nearest first.
    std::vector<MapView> views;
    if (showsTheEnds(field, usual, endMargin)) views.push_back(usual);
    for (const float size : sizesAround(field, wanted.size))
        for (const Vec2 place : placesFor(field, size, wanted.centre))
            if (showsTheEnds(field, {place, size}, endMargin)) views.push_back({place, size});
    Opening best{usual, std::vector<int>(field.choices.size(), 0)};
    if (views.empty()) return {best, std::numeric_limits<int>::max()};

    best.view = views.front();
    Faults fewest;
    for (const float roadHalfWidth : roadHalfWidths) {
        fewest = faultsOf(field, best.view, roadHalfWidth, endMargin, std::numeric_limits<int>::max(), best.places);
        best.places = fewest.places;
        for (const MapView& view : views) {
            if (fewest.count == 0) return {best, 0};
            const Faults faults = faultsOf(field, view, roadHalfWidth, endMargin, fewest.count, best.places);
            if (faults.count >= fewest.count) continue;
            best = {view, faults.places};
            fewest = faults;
        }
        if (fewest.count == 0) return {best, 0};
    }
    return {best, fewest.count};
}

}  // namespace

Opening chooseOpeningView(const Field& field, MapView wanted) {
    std::optional<std::pair<Opening, int>> best;
    for (const float endMargin : endMargins) {
        auto chosen = chooseWith(field, wanted, endMargin);
        if (chosen.second == 0) return chosen.first;
        if (!best || chosen.second < best->second) best = std::move(chosen);
    }
    return best->first;
}

}  // namespace ember
