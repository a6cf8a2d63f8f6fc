#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace ember {

class Object;
class ParticleSystem;

/// Lets "leaves", "sand", "snow", "spray" or "embers" drift over a map that is centred on `parent`. Throws for any
/// other name.
ParticleSystem& addWeather(Object& parent, std::string_view name, Vec2 mapSize);

}  // namespace ember
