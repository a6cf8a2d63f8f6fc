#pragma once

#include "engine/base/math.h"
#include "engine/base/numbers.h"

namespace ember {

/// What the generator is reseeded with where the same place is to give the same draws.
inline int seedOf(Vec2 point) {
    return wrappingAdd(roundToInt(point.x * 1000), roundToInt(point.y * 1000));
}

}  // namespace ember
