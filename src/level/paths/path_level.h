#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/engine_define.h"
#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/scene/component.h"

namespace ember {

/// A road: lanes that run side by side, each a smooth curve from the second of its points to the last but one.
class PathLevel : public Component {
public:
    PATH_TYPE PathType{};
    /// Each lane's control points, as "x;y|x;y|...".
    std::vector<std::string> PointsDataList;

    /// Each lane's length along straight lines through all its points.
    std::vector<float> DistanceLength;
    std::vector<std::vector<Vec2>> points2D;
    /// The number of lanes.
    int points2DCount = 0;

    /// Builds the lanes. Throws for one that does not parse or has fewer than four points.
    void Init();

    /// The point at `t` (0 to 1) of a lane. Every stretch between two points takes an equal share of `t`, however long.
    Vec2 GetPoint(float t, int indexArray) const {
        const std::vector<Vec2>& points = points2D.at(static_cast<std::size_t>(indexArray));
        const int segments = static_cast<int>(points.size()) - 3;
        const float along = static_cast<float>(segments) * t;
        const int segment = std::clamp(truncateToInt(along), 0, segments - 1);
        const Vec2* near = &points[static_cast<std::size_t>(segment)];
        return catmullRom(near[0], near[1], near[2], near[3], along - static_cast<float>(segment));
    }

    /// The fraction of a lane, at most 1, that lies behind a unit which has come that far.
    float fractionAt(float distanceTraveled, int lane) const {
        return std::min(distanceTraveled / DistanceLength.at(static_cast<std::size_t>(lane)), 1.0f);
    }
};

}  // namespace ember
