#pragma once

#include "terrain/layout/props.h"

namespace ember {

/// One end of a stroke: where it is, how high above the floor, and how thick.
struct Tip {
    vec2 at;
    float height;
    float radius;
};

/// A relief to paint on: every pixel has an unlit colour and a height. Light and shadow come last, from the heights.
struct Canvas {
    static constexpr float pixelsPerUnit = 40;

    explicit Canvas(const Bounds& map);

    Raster<vec3> colour;
    Raster<vec3> glow;  ///< light of its own, which no shadow dims
    Field height;
    Field floor;  ///< what things stand on
    Field cover;  ///< 0 where nothing has been painted

    /// Makes the relief so far the floor.
    void level() { floor = height; }

    /// Mixes a colour into a pixel, whatever its height.
    void tint(int index, vec3 paint, float amount) { colour[index] = glm::mix(colour[index], paint, amount); }

    /// Puts a surface at `above` the floor, unless something higher is there.
    void put(int index, float coverage, float above, vec3 paint);

    /// A round, tapering line: a blade, a twig, a frond.
    void stroke(const Tip& from, const Tip& to, vec3 paint);

    /// The upper half of a ball, flattened to `rise` times its radius.
    void ball(const Tip& centre, float rise, vec3 paint);

    /// A faceted stone. Its upper faces take the colour `cap` (moss, snow) by the share `capped`.
    void stone(vec2 at, float radius, vec3 paint, vec3 cap, float capped);

    /// The share of a pixel that a shape covers, from the signed distance to the shape's outline.
    static float coverage(float distance) { return glm::clamp(0.5f - distance * pixelsPerUnit, 0.f, 1.f); }
};

/// Builds a solid on the canvas, with the share `snow` of it snowed over.
void paintSolid(Canvas& canvas, const Solid& solid, float snow = 0);

}  // namespace ember
