#pragma once

#include "engine/base/math.h"

namespace ember {

/// How the world lies in the window. Pixels count from the window's lower left corner.
struct View {
    Vec2 screenSize{0};
    /// The point of the world in the middle of the window.
    Vec2 centre{0};
    float pixelsPerUnit = 1;

    Vec2 toPixels(Vec2 point) const { return (point - centre) * pixelsPerUnit + screenSize / 2.0f; }
    Vec2 toWorld(Vec2 pixel) const { return (pixel - screenSize / 2.0f) / pixelsPerUnit + centre; }
    /// From a space in the world to one whose points are pixels.
    Placement toPixels(const Placement& space) const {
        return {space.x * pixelsPerUnit, space.y * pixelsPerUnit, space.z * pixelsPerUnit,
                Vec3(toPixels(Vec2(space.origin)), 0)};
    }

    /// The part of the world that is seen.
    Rect area() const { return Rect::around(centre, screenSize / pixelsPerUnit); }
    bool sees(Vec2 point, float radius) const { return area().overlaps(Rect::around(point, Vec2(2 * radius))); }
};

}  // namespace ember
