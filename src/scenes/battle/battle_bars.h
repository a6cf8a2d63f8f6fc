#pragma once

#include <array>
#include <vector>

#include "engine/ui/rect_transform.h"

// Where the battle's bars stand. The builders place them by these layouts, and the opening view and the build test
// keep the field clear of the same rectangles.

namespace ember::bars {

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

/// The strike bar's buttons and its margins; the bar is as tall as its buttons need.
inline constexpr Vec2 strikeCell{64, 60};
inline constexpr float strikeGap = 2;
inline constexpr Insets strikePadding{8, 7, 6, 6};
float strikeBarHeight(int buttons);

/// The strips that tell what goes on, at their widest: the air raid's below the status plate, and the wave's, which
/// says what to do before the first one.
inline constexpr Vec2 infoRoom{720, 34};
/// A strip is as wide as its text and this.
inline constexpr float infoPadding = 36;
inline Layout infoStrip(float fromTheTop) {
    return Layout::at(anchor::top, {0, -fromTheTop}, infoRoom);
}

/// The bars that stand wherever they hide no road in a level's opening view: the status plate and the tower bar in the
/// middle or to a side, the strike bar at the left or the right, in the middle, high or low, and the wave's strip
/// below the status plate, above the tower bar, or in the top or the bottom row beside them.
enum class Movable { StatusPlate, TowerBar, StrikeBar, WaveInfo };
inline constexpr std::array movables{Movable::StatusPlate, Movable::TowerBar, Movable::StrikeBar, Movable::WaveInfo};
/// How many places it may take.
int placesOf(Movable bar);
/// Its layout in one of them, the first being its usual one; the strike bar's with so many buttons.
Layout layoutOf(Movable bar, int place = 0, int strikeButtons = 0);

/// The place of each movable bar in a level.
struct Arrangement {
    std::array<int, movables.size()> places{};
    int operator[](Movable bar) const { return places[static_cast<std::size_t>(bar)]; }
};

/// A road that comes onto the screen is still coming on while it runs this close to the screen's edge: the bars along
/// the edges stand no further from it than this, and a road seen between such a bar and the edge has not yet come into
/// the field.
inline constexpr float entryBand = 18;

/// Where a layout puts a rectangle within its parent's.
Rect placeIn(const Layout& layout, const Rect& parent);

/// Every bar of a screen of that size (in the interface's units) that stands in one place, when they are shown.
std::vector<Rect> fixedBarPlaces(Vec2 canvasSize);
/// Every bar, with so many strike buttons.
std::vector<Rect> barPlaces(Vec2 canvasSize, const Arrangement& arrangement, int strikeButtons);

}  // namespace ember::bars
