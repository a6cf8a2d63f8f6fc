#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace ember {

/// A coarse map of where a picture is not clear. Without a graphics card a clear pixel costs as much to draw as any
/// other, and a layer of trees or a sprite's margin is mostly clear.
class Coverage {
public:
    /// What a picture's pixels say of it, read in bands of rows as they are decoded. Bands that start at even rows may
    /// be read on several threads at once.
    class Reading {
    public:
        Reading(int width, int height);
        void read(const Bitmap& picture, int first, int end);

    private:
        friend class Coverage;

        int width_;
        int height_;
        /// Whether each half of a cell, across and down, is not clear.
        int halfColumns_;
        std::vector<std::uint8_t> halves_;
    };

    explicit Coverage(const Bitmap& picture);
    explicit Coverage(const Reading& reading);

    /// Rectangles inside `area` that do not overlap and hold all that is visible of it: one for a small area, and
    /// strips for a large one.
    std::vector<PixelRect> visibleParts(PixelRect area) const;
    /// The corners, in order and in pixels, of a convex polygon of at most `most` corners inside
    /// `area` that holds all that is visible of it; empty when nothing is. A turned sprite drawn as this polygon fills
    /// less of its clear margin than its rectangle does.
    std::vector<Vec2> outline(PixelRect area, int most) const;
    /// Up to `most` rectangles that do not overlap and hold all that is visible of `area`, each a band of its rows (or
    /// of its columns) cut to what is visible of the band, chosen so that they cost least to fill at a third of their
    /// size: a sprite shaped as a cross or an L has a clear part that no convex polygon leaves out.
    std::vector<PixelRect> bands(PixelRect area, int most, bool ofRows) const;

private:
    /// The smallest rectangle inside `area` that leaves out only clear cells; empty when all are.
    PixelRect trimmed(PixelRect area) const;
    bool isMarked(int column, int row) const { return marked_[static_cast<std::size_t>(row) * columns_ + column]; }

    int columns_;
    int rows_;
    std::vector<bool> marked_;
};

}  // namespace ember
