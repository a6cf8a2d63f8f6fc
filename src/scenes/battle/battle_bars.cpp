#include "scenes/battle/battle_bars.h"

namespace ember::bars {
namespace {

/// The height of the top of a layout anchored at the bottom, and the depth of the bottom of one anchored at the top.
float topOf(const Layout& layout) {
    return layout.anchoredPosition.y + layout.sizeDelta.y;
}
float bottomOf(const Layout& layout) {
    return layout.sizeDelta.y - layout.anchoredPosition.y;
}

/// The status plate's upper edge lies beyond the screen's; to a side, it keeps clear of the clock.
Layout statusPlate(int place) {
    constexpr Vec2 size{520, 58};
    const float besideTheClock = clock().anchoredPosition.x - clock().sizeDelta.x - 8;
    switch (place) {
        case 1: return Layout::at(anchor::topLeft, {8, 12}, size);
        case 2: return Layout::at(anchor::topRight, {besideTheClock, 12}, size);
        default: return Layout::at(anchor::top, {0, 12}, size);
    }
}

/// To a side, the tower bar keeps clear of the buttons in the corners.
Layout towerBar(int place) {
    constexpr Vec2 size{616, 96};
    const float besideSpeed = speedButton().anchoredPosition.x + speedButton().sizeDelta.x + 10;
    const float besideTheShop = shopButton().anchoredPosition.x - shopButton().sizeDelta.x - 10;
    switch (place) {
        case 1: return Layout::at(anchor::bottomLeft, {besideSpeed, 0}, size);
        case 2: return Layout::at(anchor::bottomRight, {besideTheShop, 0}, size);
        default: return Layout::at(anchor::bottom, {0, 0}, size);
    }
}

/// Its outer edge lies beyond the screen's; high or low, it keeps clear of the buttons in the corners.
Layout strikeBar(int place, int buttons) {
    const Vec2 size{strikeCell.x + strikePadding.left + strikePadding.right, strikeBarHeight(buttons)};
    const float aboveLeft = topOf(pauseButton()) + 6;
    const float aboveRight = topOf(waveButton()) + 6;
    const float belowRight = bottomOf(hideButton()) + 6;
    switch (place) {
        case 1: return Layout::at(anchor::topLeft, {-4, -6}, size);
        case 2: return Layout::at(anchor::bottomLeft, {-4, aboveLeft}, size);
        case 3: return Layout::at(anchor::right, {4, (aboveRight - belowRight) / 2}, size);
        case 4: return Layout::at(anchor::topRight, {4, -belowRight}, size);
        case 5: return Layout::at(anchor::bottomRight, {4, aboveRight}, size);
        default: return Layout::at(anchor::left, {-4, 14}, size);
    }
}

/// Below the status plate, above the tower bar, or in the top or the bottom row where the status plate or the tower
/// bar is not.
Layout waveInfo(int place) {
    const float aboveTheTowerBar = topOf(towerBar(0)) + 6;
    switch (place) {
        case 1: return Layout::at(anchor::bottom, {0, aboveTheTowerBar}, infoRoom);
        case 2: return Layout::at(anchor::topLeft, {8, 2}, infoRoom);
        case 3: return Layout::at(anchor::topRight, {statusPlate(2).anchoredPosition.x, 2}, infoRoom);
        case 4: return Layout::at(anchor::top, {0, 2}, infoRoom);
        case 5: return Layout::at(anchor::bottomLeft, {towerBar(1).anchoredPosition.x, 10}, infoRoom);
        case 6: return Layout::at(anchor::bottomRight, {towerBar(2).anchoredPosition.x, 10}, infoRoom);
        default: return infoStrip(54);
    }
}

}  // namespace

float strikeBarHeight(int buttons) {
    return buttons > 0 ? strikePadding.bottom + strikePadding.top + buttons * (strikeCell.y + strikeGap) - strikeGap
                       : 0;
}

int placesOf(Movable bar) {
    switch (bar) {
        case Movable::StrikeBar: return 6;
        case Movable::WaveInfo: return 7;
        default: return 3;
    }
}

Layout layoutOf(Movable bar, int place, int strikeButtons) {
    switch (bar) {
        case Movable::StatusPlate: return statusPlate(place);
        case Movable::TowerBar: return towerBar(place);
        case Movable::StrikeBar: return strikeBar(place, strikeButtons);
        case Movable::WaveInfo: return waveInfo(place);
    }
    return {};
}

Rect placeIn(const Layout& layout, const Rect& parent) {
    const Rect region = parent.partAt({layout.anchorMin, layout.anchorMax});
    const Vec2 size = region.size() + layout.sizeDelta;
    return Rect::at(region.pointAt(layout.pivot) + layout.anchoredPosition - size * layout.pivot, size);
}

std::vector<Rect> fixedBarPlaces(Vec2 canvasSize) {
    const Rect screen = Rect::at({0, 0}, canvasSize);
    std::vector<Rect> places;
    for (const Layout& layout :
         {clock(), optionsButton(), hideButton(), pauseButton(), speedButton(), waveButton(), shopButton()})
        places.push_back(placeIn(layout, screen));
    return places;
}

std::vector<Rect> barPlaces(Vec2 canvasSize, const Arrangement& arrangement, int strikeButtons) {
    const Rect screen = Rect::at({0, 0}, canvasSize);
    std::vector<Rect> places = fixedBarPlaces(canvasSize);
    for (const Movable bar : movables)
        if (bar != Movable::StrikeBar || strikeButtons > 0)
            places.push_back(placeIn(layoutOf(bar, arrangement[bar], strikeButtons), screen));
    return places;
}

}  // namespace ember::bars
