#pragma once

#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/scene/component.h"

namespace ember {

class EngineMath : public Component {
public:
    static constexpr float PI_2 = pi / 2;

    /// The counter-clockwise angle of a direction from straight down, in radians from -pi up to pi.
    static float GetAngel(float x, float y) {
        if (std::abs(x) <= floatEpsilon) return y < 0 ? 0 : -pi;
        return std::atan(y / x) + (x > 0 ? pi : 0) - PI_2;
    }
    static float GetAngel(Vec2 direction) { return GetAngel(direction.x, direction.y); }
};

}  // namespace ember
