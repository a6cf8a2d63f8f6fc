#pragma once

#include "engine/ui/rect_transform.h"

namespace ember {

/// Arranges its object's active children in equal cells, row by row from the top left, at the end of every frame.
class GridLayout : public Component {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Insets padding;
    /// 0 for as many as fit the width.
    int columns = 0;
    /// Where the block of cells lies in a rectangle that is larger than it.
    Vec2 alignment = anchor::topLeft;
    /// The rectangle grows and shrinks to hold the cells, as a scroll view's content should.
    bool fitsWidth = false;
    bool fitsHeight = false;

    /// Arranges the children now.
    void arrange();

    void onLateFrame() override { arrange(); }
};

}  // namespace ember
