#pragma once

#include <fmt/core.h>

#include <ostream>

#include "engine/render/bitmap.h"

namespace ember {

/// Lets a failed comparison of pixels show their channels.
inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace ember
