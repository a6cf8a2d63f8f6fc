/*
 * Converts between Euler angles and quaternions, and takes points back into a placement's local
 * space.
 */
#include "engine/base/math.h"

namespace ember {

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * radiansPerDegree;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // glm indexes columns first. Rounding can push this sine just past 1, where asin would give
    // NaN.
    const float sinePitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, the turns about y and z are one and the same.
    const bool locked = std::abs(sinePitch) > 0.99999f;
    const Vec3 radians{std::asin(sinePitch), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                       locked ? 0 : std::atan2(m[0][1], m[1][1])};
    const Vec3 degrees = radians * degreesPerRadian;
    return {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)};
}

Vec3 Placement::localPoint(Vec3 outer) const {
    const Vec3 offset = outer - origin;
    const glm::mat3 axes(x, y, z);
    if (glm::determinant(axes) != 0) return glm::inverse(axes) * offset;

    // A flattened axis leaves no inverse, so each coordinate is a projection onto its own axis:
    // offset (4, 0, 0) along (2, 0, 0) gives 8 / 4 = 2.
    const auto along = [&](Vec3 axis) { return axis == Vec3(0) ? 0 : dot(offset, axis) / squaredLength(axis); };
    return {along(x), along(y), along(z)};
}

}  // namespace ember
