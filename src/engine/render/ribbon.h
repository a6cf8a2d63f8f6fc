#pragma once

#include <span>

#include "engine/render/material.h"

namespace ember {

class DrawList;

/// The band that lines and trails are drawn as. Widths and lengths are in pixels.
struct Ribbon {
    std::span<const Vec2> points;
    /// Leads from the points to pixels.
    Placement space;
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor;
    Color endColor;
    /// 0 stretches the material's sprite over the whole length.
    float tileLength = 0;

    void draw(DrawList& list, const Material& material) const;
};

}  // namespace ember
