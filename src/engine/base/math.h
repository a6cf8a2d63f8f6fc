#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// The world and the screen both have x to the right and y up. Angles are in degrees, counter-clockwise.

namespace ember {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degreesPerRadian = 57.29578f;
inline constexpr float radiansPerDegree = pi / 180;

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// From `from` at 0 to `to` at 1, and never beyond either. For floats, vectors and colours.
template <class T>
constexpr T lerp(T from, std::type_identity_t<T> to, float factor) {
    return from + (to - from) * clamp01(factor);
}

/// The same angle in [0, 360).
inline float wrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

/// The shorter turn from one angle to another, in (-180, 180].
inline float angleBetween(float from, float to) {
    const float turn = wrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

inline float lerpAngle(float from, float to, float factor) {
    return from + angleBetween(from, to) * clamp01(factor);
}

template <class Vector>
float squaredLength(Vector vector) {
    return dot(vector, vector);
}

/// The direction of a vector; zero for one too short to have any.
template <class Vector>
Vector normalized(Vector vector) {
    const float size = length(vector);
    return size > 1e-5f ? vector / size : Vector(0);
}

/// Moves a point by at most `step` without overshooting.
template <class Vector>
Vector moveTowards(Vector from, std::type_identity_t<Vector> to, float step) {
    const Vector way = to - from;
    const float remaining = length(way);
    return remaining <= step || remaining == 0 ? to : from + way / remaining * step;
}

inline Vec2 rotated(Vec2 vector, float degrees) {
    const float cosine = std::cos(degrees * radiansPerDegree);
    const float sine = std::sin(degrees * radiansPerDegree);
    return {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
}

/// The same vector a quarter turn counter-clockwise.
inline Vec2 leftOf(Vec2 vector) {
    return {-vector.y, vector.x};
}

/// The angle that turns something drawn facing up to face along `direction`.
inline float headingOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * degreesPerRadian - 90;
}

/// The way something drawn facing up faces when turned to `heading`.
inline Vec2 directionOf(float heading) {
    return rotated({0, 1}, heading);
}

/// The point at `t` (0 to 1) of the uniform Catmull-Rom curve from `b` to `c`.
inline Vec2 catmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (t * t * t) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (t * t) +
                   (-a + c) * t + 2.0f * b);
}

/// Euler angles turn about z first, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 toEuler(Quat rotation);

/// An upright rectangle, from its lower left to its upper right corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static constexpr Rect unit() { return {{0, 0}, {1, 1}}; }
    static Rect at(Vec2 lowerLeft, Vec2 size) { return {lowerLeft, lowerLeft + size}; }
    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right one.
    Vec2 pointAt(Vec2 fraction) const { return min + size() * fraction; }
    Rect partAt(const Rect& fractions) const { return {pointAt(fractions.min), pointAt(fractions.max)}; }

    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// Where a local space lies in another: the images of its three axes and of its origin.
struct Placement {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{0};

    Vec3 direction(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    Vec3 point(Vec3 local) const { return origin + direction(local); }
    Vec2 point(Vec2 local) const { return Vec2(origin) + Vec2(x) * local.x + Vec2(y) * local.y; }
    /// The inverse of `point`. An axis scaled to nothing gives 0.
    Vec3 localPoint(Vec3 outer) const;

    Placement operator*(const Placement& inner) const {
        return {direction(inner.x), direction(inner.y), direction(inner.z), point(inner.origin)};
    }
};

}  // namespace ember
