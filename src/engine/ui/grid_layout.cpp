/*
 * Places the active children in rows from the top left, after resizing its own rectangle where it
 * is to fit them. Cells already in place are left alone.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/scene/object.h"

namespace ember {

void GridLayout::arrange() {
    RectTransform& area = rectOf(object());
    const auto count = static_cast<int>(std::ranges::count_if(object().children(), &Object::isActive));
    const Vec2 pitch = cellSize + spacing;
    const Vec2 margins{padding.left + padding.right, padding.bottom + padding.top};

    // The small allowance keeps a row that fits exactly from losing its last cell to rounding.
    const int fitting = fitsWidth ? count : floorToInt((area.size().x - margins.x + spacing.x + 0.01f) / pitch.x);
    // At least 1, as it is a divisor below even without children.
    const int perRow = std::max(1, std::min(columns > 0 ? columns : fitting, count));
    // Rows are rounded up: 7 cells at 3 per row make (7 + 2) / 3 = 3.
    const Vec2 block = Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing;

    const Vec2 growth = (block + margins - area.size()) * Vec2(fitsWidth, fitsHeight);
    if (length(growth) > 0.01f) area.setSizeDelta(area.sizeDelta() + growth);

    const Vec2 slack = area.size() - margins - block;
    const Vec2 corner{padding.left + slack.x * alignment.x, -padding.top - slack.y * (1 - alignment.y)};
    int index = 0;
    for (Object* child : object().children()) {
        if (!child->isActive()) continue;
        const Vec2 centre = corner + (Vec2(index % perRow, index / perRow) * pitch + cellSize / 2.0f) * Vec2(1, -1);
        ++index;
        RectTransform& cell = rectOf(*child);
        const bool isInPlace = cell.size() == cellSize && distance(cell.anchoredPosition(), centre) < 0.01f;
        if (!isInPlace) cell.setLayout({anchor::topLeft, anchor::topLeft, anchor::centre, centre, cellSize});
    }
}

}  // namespace ember
