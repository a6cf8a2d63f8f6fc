#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

/// A designer's path. While it is selected it shows its curve and its waypoints: the children named "WaypointStart",
/// "Waypoint" and "WaypointEnd".
class PathManager : public Component {
public:
    /// At least four. The first and the last only shape the curve's ends.
    std::vector<Vec2> pointsEqual;

    /// From the second point at 0 to the last but one at 1.
    Vec2 GetPointEqual(float t) const;

    void onDraw() override;
};

/// Marks the object that holds a scene's paths.
class WaypointManager : public Component {};

}  // namespace ember
