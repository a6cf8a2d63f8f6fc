#pragma once

#include "engine/render/bitmap.h"

namespace ember {

/// What fills the margin that keeps a packed sprite's neighbours from bleeding into it.
enum class SpPadStyle { Transparent, Edge, Repeat };

/// A picture being prepared for an atlas. Every operation makes a new one.
struct SpPixels : Bitmap {
    using Bitmap::Bitmap;
    explicit SpPixels(Bitmap picture) : Bitmap(std::move(picture)) {}

    SpPixels rotatedClockwise() const;
    SpPixels flippedHorizontally() const;
    SpPixels flippedVertically() const;

    /// Encloses every pixel that has some alpha; empty when none has.
    PixelRect visibleArea() const;
    SpPixels trimmed() const;
    SpPixels padded(int margin, SpPadStyle style) const;
};

}  // namespace ember
