#pragma once

#include <algorithm>
#include <vector>

#include "terrain/layout/noise.h"

namespace ember {

/// An upright rectangle in world units.
struct Bounds {
    vec2 low{1e9f};
    vec2 high{-1e9f};

    static Bounds around(vec2 centre, float reach) { return {centre - reach, centre + reach}; }
    static Bounds around(vec2 a, vec2 b, float reach) { return {glm::min(a, b) - reach, glm::max(a, b) + reach}; }

    void include(const Bounds& other) { *this = {glm::min(low, other.low), glm::max(high, other.high)}; }
    bool empty() const { return low.x >= high.x || low.y >= high.y; }
    vec2 size() const { return high - low; }
    vec2 centre() const { return (low + high) / 2.f; }
};

/// A value for every pixel of a rectangle of the world. Row 0 is the lowest.
template <class T>
struct Raster {
    Bounds bounds;
    float density = 1;  ///< pixels per world unit
    int width = 0;
    int height = 0;
    std::vector<T> values;

    Raster() = default;
    Raster(const Bounds& area, float pixelsPerUnit, T fill = T())
        : bounds(area),
          density(pixelsPerUnit),
          width(std::lround(area.size().x * density)),
          height(std::lround(area.size().y * density)),
          values(width * height, fill) {}

    /// The pixel, or the nearest one on the edge.
    const T& at(int x, int y) const {
        return values[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
    }

    /// The value at a point of the world, blended from the four pixels around it.
    T operator()(vec2 point) const {
        const vec2 pixel = (point - bounds.low) * density - 0.5f;
        const int x = floorToInt(pixel.x), y = floorToInt(pixel.y);
        const vec2 f = pixel - vec2(x, y);
        return glm::mix(glm::mix(at(x, y), at(x + 1, y), f.x), glm::mix(at(x, y + 1), at(x + 1, y + 1), f.x), f.y);
    }

    /// Calls `visit(index, point)` for the pixels within `area`.
    template <class Visit>
    void forEach(const Bounds& area, Visit visit) const {
        if (area.empty()) return;
        const vec2 first = glm::max((area.low - bounds.low) * density, vec2(0));
        const vec2 last = glm::min((area.high - bounds.low) * density, vec2(width - 1, height - 1));
        for (int y = floorToInt(first.y); y <= floorToInt(last.y); ++y) {
            for (int x = floorToInt(first.x); x <= floorToInt(last.x); ++x) {
                visit(y * width + x, bounds.low + (vec2(x, y) + 0.5f) / density);
            }
        }
    }

    template <class Visit>
    void forEach(Visit visit) const {
        forEach(bounds, visit);
    }

    T& operator[](int index) { return values[index]; }
    const T& operator[](int index) const { return values[index]; }
};

using Field = Raster<float>;

}  // namespace ember
