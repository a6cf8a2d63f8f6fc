/*
 * Rotates a 2D vector by degrees, by way of rotated().
 */
#pragma once

#include "engine/base/math.h"

namespace ember::Vector2Extension {

/// Counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    return rotated(v, degrees);
}

}  // namespace ember::Vector2Extension
