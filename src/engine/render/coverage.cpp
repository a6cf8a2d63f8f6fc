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
    // Filtering smears a pixel into its surroundings, by up to half a cell: a pixel in the first half of its cell
    // marks that cell and the one before it, and one in the second half that cell and the one after. So the picture
    // is first read in halves of cells, in one plain pass over its pixels, and the few halves then mark the cells.
    constexpr int half = cell / 2;
    const int halfColumns = (picture.width() + half - 1) / half, halfRows = (picture.height() + half - 1) / half;
    std::vector<std::uint8_t> halves(static_cast<std::size_t>(halfColumns) * halfRows);
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* halvesOfRow = &halves[static_cast<std::size_t>(y / half) * halfColumns];
        const Pixel* pixel = &picture.at(0, y);
        for (int x = 0; x < picture.width(); ++x) halvesOfRow[x / half] |= pixel[x].a;
    }

    // The cells that a half marks: its own and the neighbour on its side, within the picture.
    const auto marks = [](int halfIndex, int last) {
        return std::pair(std::max((halfIndex - 1) / 2, 0), std::min((halfIndex + 1) / 2, last));
    };
    for (int halfRow = 0; halfRow < halfRows; ++halfRow)
        for (int halfColumn = 0; halfColumn < halfColumns; ++halfColumn) {
            if (!halves[static_cast<std::size_t>(halfRow) * halfColumns + halfColumn]) continue;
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
