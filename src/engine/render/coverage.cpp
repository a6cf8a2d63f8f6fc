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
// Filtering smears a pixel into its surroundings, by up to half a cell: a pixel in the first half of its cell marks
// that cell and the one before it, and one in the second half that cell and the one after. So the picture is first read
// in halves of cells, in one plain pass over its pixels, and the few halves then mark the cells.
constexpr int half = cell / 2;

}  // namespace

Coverage::Reading::Reading(int width, int height)
    : width_(width),
      height_(height),
      halfColumns_((width + half - 1) / half),
      halves_(static_cast<std::size_t>(halfColumns_) * ((height + half - 1) / half)) {}

void Coverage::Reading::read(const Bitmap& picture, int first, int end) {
    for (int y = first; y < end; ++y) {
        std::uint8_t* halvesOfRow = &halves_[static_cast<std::size_t>(y / half) * halfColumns_];
        const Pixel* pixel = &picture.at(0, y);
        for (int x = 0; x < width_; ++x) halvesOfRow[x / half] |= pixel[x].a;
    }
}

Coverage::Coverage(const Bitmap& picture)
    : Coverage([&] {
          Reading reading(picture.width(), picture.height());
          reading.read(picture, 0, picture.height());
          return reading;
      }()) {}

Coverage::Coverage(const Reading& reading)
    : columns_((reading.width_ + cell - 1) / cell),
      rows_((reading.height_ + cell - 1) / cell),
      marked_(static_cast<std::size_t>(columns_) * rows_) {
    // The cells that a half marks: its own and the neighbour on its side, within the picture.
    const auto marks = [](int halfIndex, int last) {
        return std::pair(std::max((halfIndex - 1) / 2, 0), std::min((halfIndex + 1) / 2, last));
    };
    const int halfColumns = reading.halfColumns_;
    const int halfRows = halfColumns > 0 ? static_cast<int>(reading.halves_.size()) / halfColumns : 0;
    for (int halfRow = 0; halfRow < halfRows; ++halfRow)
        for (int halfColumn = 0; halfColumn < halfColumns; ++halfColumn) {
            if (!reading.halves_[static_cast<std::size_t>(halfRow) * halfColumns + halfColumn]) continue;
            const auto [firstRow, lastRow] = marks(halfRow, rows_ - 1);
            const auto [firstColumn, lastColumn] = marks(halfColumn, columns_ - 1);
            for (int row = firstRow; row <= lastRow; ++row)
                for (int column = firstColumn; column <= lastColumn; ++column)
                    marked_[static_cast<std::size_t>(row) * columns_ + column] = true;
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
