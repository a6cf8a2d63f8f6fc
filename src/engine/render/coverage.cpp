#include "engine/render/coverage.h"

#include <algorithm>
#include <utility>

namespace ember {
namespace {

/// A pixel of a texture's smallest copy.
constexpr int cell = 4;
constexpr int tile = 32;
/// Anything larger is cut into strips.
constexpr int largestWhole = 512;

}  // namespace

Coverage::Coverage(const Bitmap& picture)
    : columns_((picture.width() + cell - 1) / cell),
      rows_((picture.height() + cell - 1) / cell),
      marked_(static_cast<std::size_t>(columns_) * rows_) {
    // Filtering smears a pixel into its surroundings, by up to half a cell.
    const auto mark = [&](int x, int y) {
        const int column = std::clamp(x / cell, 0, columns_ - 1), row = std::clamp(y / cell, 0, rows_ - 1);
        marked_[static_cast<std::size_t>(row) * columns_ + column] = true;
    };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y).a == 0) continue;
            for (const int dy : {-cell / 2, cell / 2})
                for (const int dx : {-cell / 2, cell / 2}) mark(x + dx, y + dy);
        }
}

std::vector<PixelRect> Coverage::visibleParts(PixelRect area) const {
    const int step = std::max(area.width, area.height) > largestWhole ? tile : largestWhole;
    std::vector<PixelRect> parts;
    for (int top = area.top; top < area.bottom(); top += step) {
        PixelRect strip;
        for (int left = area.left; left < area.right(); left += step) {
            const PixelRect piece = trimmed(PixelRect{left, top, step, step}.intersection(area));
            if (!piece.isEmpty())
                strip = strip.enclosing(piece);
            else if (!strip.isEmpty())
                parts.push_back(std::exchange(strip, {}));
        }
        if (!strip.isEmpty()) parts.push_back(strip);
    }
    return parts;
}

PixelRect Coverage::trimmed(PixelRect area) const {
    PixelRect visible;
    for (int row = std::max(area.top, 0) / cell; row < rows_ && row * cell < area.bottom(); ++row)
        for (int column = std::max(area.left, 0) / cell; column < columns_ && column * cell < area.right(); ++column)
            if (isMarked(column, row)) visible = visible.enclosing({column * cell, row * cell, cell, cell});
    return visible.intersection(area);
}

}  // namespace ember
