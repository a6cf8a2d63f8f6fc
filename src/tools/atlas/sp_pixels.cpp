/*
 * Derives new pictures from a source by asking, for each target pixel, which source pixel belongs
 * there. `generate` runs that loop, and the operations differ only in the lookup they pass to it.
 * The source is left as it was, so calls can be chained, as in trimming and then padding.
 */
#include "tools/atlas/sp_pixels.h"

#include <algorithm>

namespace ember {
namespace {

template <class PixelAt>
SpPixels generate(int width, int height, PixelAt pixelAt) {
    SpPixels made(width, height);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) made.at(x, row) = pixelAt(x, row);
    return made;
}

// The remainder of a negative index is negative in C++, so the count is added: -1 of 4 gives 3,
// the last pixel.
int wrapped(int index, int count) {
    return (index % count + count) % count;
}

}  // namespace

SpPixels SpPixels::rotatedClockwise() const {
    // The sides swap, and the lower left pixel lands at the upper left.
    return generate(height(), width(), [&](int x, int row) { return at(row, height() - 1 - x); });
}

SpPixels SpPixels::flippedHorizontally() const {
    return generate(width(), height(), [&](int x, int row) { return at(width() - 1 - x, row); });
}

SpPixels SpPixels::flippedVertically() const {
    return generate(width(), height(), [&](int x, int row) { return at(x, height() - 1 - row); });
}

PixelRect SpPixels::visibleArea() const {
    // Starts inside out, so that `right` still being 0 at the end means no visible pixel was met.
    // `right` and `bottom` lie one past the last such pixel.
    int left = width(), top = height(), right = 0, bottom = 0;
    for (int row = 0; row < height(); ++row) {
        for (int x = 0; x < width(); ++x) {
            if (at(x, row).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, row);
            right = std::max(right, x + 1);
            bottom = row + 1;
        }
    }
    return right > 0 ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

SpPixels SpPixels::trimmed() const {
    const PixelRect area = visibleArea();
    return generate(area.width, area.height, [&](int x, int row) { return at(area.left + x, area.top + row); });
}

SpPixels SpPixels::padded(int margin, SpPadStyle style) const {
    return generate(width() + 2 * margin, height() + 2 * margin, [&](int x, int row) {
        x -= margin;
        row -= margin;
        // Must come first: with no pixels, the wrapping would divide by 0 and the clamping have an
        // upper bound below its lower one.
        if (pixels().empty()) return Pixel{};
        if (style == SpPadStyle::Repeat) return at(wrapped(x, width()), wrapped(row, height()));

        const int nearestX = std::clamp(x, 0, width() - 1);
        const int nearestRow = std::clamp(row, 0, height() - 1);
        // Clamping leaves a position unchanged only inside the picture, so the transparent style
        // copies just those pixels.
        return style == SpPadStyle::Edge || (x == nearestX && row == nearestRow) ? at(nearestX, nearestRow) : Pixel{};
    });
}

}  // namespace ember
