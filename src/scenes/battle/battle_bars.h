#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

// Where the battle's bars stand. The builders place them by these layouts, and the opening view and the build test
// keep the field clear of the same rectangles.

namespace ember::bars {

/// The status plate's upper edge lies beyond the screen's.
inline Layout statusPlate() {
    return Layout::at(anchor::top, {0, 12}, {520, 58});
}
inline Layout clock() {
    return Layout::at(anchor::topRight, {-126, -17}, {96, 30});
}
inline Layout optionsButton() {
    return Layout::at(anchor::topRight, {-66, -6}, {52, 52});
}
inline Layout hideButton() {
    return Layout::at(anchor::topRight, {-8, -6}, {52, 52});
}
inline Layout pauseButton() {
    return Layout::at(anchor::bottomLeft, {10, 10}, {66, 66});
}
inline Layout speedButton() {
    return Layout::at(anchor::bottomLeft, {84, 10}, {66, 66});
}
inline Layout waveButton() {
    return Layout::at(anchor::bottomRight, {-10, 10}, {92, 92});
}
inline Layout shopButton() {
    return Layout::at(anchor::bottomRight, {-110, 10}, {96, 66});
}
inline Layout buyBar() {
    return Layout::at(anchor::bottom, {0, 0}, {616, 96});
}

/// The strike bar's buttons and its margins; the bar is as tall as its buttons need.
inline constexpr Vec2 strikeCell{64, 60};
inline constexpr float strikeGap = 2;
inline constexpr Insets strikePadding{8, 7, 6, 6};
inline Layout strikeBar(int buttons = 0) {
    const float height =
        buttons > 0 ? strikePadding.bottom + strikePadding.top + buttons * (strikeCell.y + strikeGap) - strikeGap : 0;
    return Layout::at(anchor::left, {-4, 14}, {strikeCell.x + strikePadding.left + strikePadding.right, height});
}

/// Where a layout puts a rectangle within its parent's.
Rect placeIn(const Layout& layout, const Rect& parent);

/// Every bar of a screen of that size (in the interface's units) with so many strike buttons, when they are shown.
std::vector<Rect> barPlaces(Vec2 canvasSize, int strikeButtons);

}  // namespace ember::bars
