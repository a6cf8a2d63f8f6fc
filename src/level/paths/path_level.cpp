/*
 * Turns each lane's text into points and a length, replacing what an earlier call built.
 */
#include "level/paths/path_level.h"

#include <fmt/core.h>

#include "core/data_manager.h"
#include "engine/scene/object.h"

namespace ember {
namespace {

float polylineLength(const std::vector<Vec2>& points) {
    float sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) sum += distance(points[i - 1], points[i]);
    return sum;
}

}  // namespace

void PathLevel::Init() {
    points2D.clear();
    DistanceLength.clear();
    for (const std::string& text : PointsDataList) {
        std::vector<Vec2> points = DataManager::Vector2ArrayFromString(text);
        // GetPoint has three stretches fewer than points: four points give one, while three would
        // give none. The message numbers lanes from 0, as points2D holds only those already
        // accepted.
        if (points.size() < 4)
            throw std::invalid_argument(
                fmt::format("Lane {} of the road \"{}\" has fewer than 4 points", points2D.size(), object().name));
        DistanceLength.push_back(polylineLength(points));
        points2D.push_back(std::move(points));
    }
    points2DCount = static_cast<int>(points2D.size());
}

}  // namespace ember
