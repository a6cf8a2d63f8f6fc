#pragma once

#include <array>

#include "terrain/layout/layout.h"

namespace ember {

/// Colours from dark to light, or from shallow to deep.
struct Ramp {
    std::array<unsigned, 4> stops;

    vec3 operator()(float share) const {
        const float place = glm::clamp(share, 0.f, 0.999f) * (stops.size() - 1);
        const int stop = static_cast<int>(place);
        return glm::mix(rgb(stops[stop]), rgb(stops[stop + 1]), place - stop);
    }
};

/// The colours of a landscape.
struct Palette {
    Ramp land;
    Ramp soil;  ///< bare patches and shores
    Ramp road;
    Ramp rock;
    Ramp water;
    Ramp leaves;
    vec3 sun;  ///< together with the sky, about white on level ground
    vec3 sky;
};

const Palette& paletteOf(const Layout& layout);

}  // namespace ember
