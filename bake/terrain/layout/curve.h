#pragma once

#include <vector>

#include "terrain/layout/raster.h"

namespace ember {

using Curve = std::vector<vec2>;

/// The line through `corners` with every corner rounded off by an arc that starts at most `widestBend` before it.
Curve roundedLine(const Curve& corners, float widestBend);

/// The same for a closed outline; it ends where it starts.
Curve roundedOutline(const Curve& corners);

/// The same curve as points that lie evenly, about `spacing` apart, from its first point to its last.
Curve evenlySpaced(const Curve& curve, float spacing);

/// The curve moved sideways; a positive distance is to the left.
Curve shifted(const Curve& curve, float distance);

/// The unit direction of travel at one of the curve's points.
vec2 directionAt(const Curve& curve, std::size_t index);

/// How far along the segment from `a` to `b`, 0 to 1, it comes nearest to `point`.
inline float nearestShare(vec2 point, vec2 a, vec2 b) {
    return glm::clamp(glm::dot(point - a, b - a) / glm::max(glm::dot(b - a, b - a), 1e-9f), 0.f, 1.f);
}

/// Distance fields stop counting here: nothing is painted or placed by a greater distance.
constexpr float farAway = 12;

/// Lowers `field` to the signed distance from a band of `halfWidth` on both sides of the curve; negative inside.
void addBand(Field& field, const Curve& curve, float halfWidth);

/// Lowers `field` to the signed distance from the area within a closed outline; negative inside.
void addArea(Field& field, const Curve& outline);

}  // namespace ember
