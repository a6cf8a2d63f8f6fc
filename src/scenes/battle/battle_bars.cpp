#include "scenes/battle/battle_bars.h"

namespace ember::bars {

Rect placeIn(const Layout& layout, const Rect& parent) {
    const Rect region = parent.partAt({layout.anchorMin, layout.anchorMax});
    const Vec2 size = region.size() + layout.sizeDelta;
    return Rect::at(region.pointAt(layout.pivot) + layout.anchoredPosition - size * layout.pivot, size);
}

std::vector<Rect> barPlaces(Vec2 canvasSize, int strikeButtons) {
    const Rect screen = Rect::at({0, 0}, canvasSize);
    std::vector<Rect> places;
    for (const Layout& layout : {statusPlate(), clock(), optionsButton(), hideButton(), pauseButton(), speedButton(),
                                 waveButton(), shopButton(), buyBar()})
        places.push_back(placeIn(layout, screen));
    if (strikeButtons > 0) places.push_back(placeIn(strikeBar(strikeButtons), screen));
    return places;
}

}  // namespace ember::bars
