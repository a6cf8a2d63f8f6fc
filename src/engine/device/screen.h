#pragma once

#include <optional>

#include "engine/base/current.h"
#include "engine/base/math.h"

namespace ember {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface that the game is shown on, in pixels from its lower left corner. The window keeps it up to date.
struct Screen : Current<Screen> {
    explicit Screen(Vec2 pixels) : size(pixels) {}

    Vec2 size;
    Orientation orientation = Orientation::LandscapeLeft;
    /// Set on a display with a notch.
    std::optional<Rect> unobstructed;

    // What the game asks of the window.
    bool neverSleeps = false;
    bool landscapeOnly = false;

    float width() const { return size.x; }
    float height() const { return size.y; }
    float aspect() const { return size.x / size.y; }
    Rect bounds() const { return {{0, 0}, size}; }
    Rect safeArea() const { return unobstructed.value_or(bounds()); }
};

inline Screen& screen() {
    return Screen::current();
}

}  // namespace ember
