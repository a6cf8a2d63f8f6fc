/*
 * Gathers lines, quads and labels during a frame, then adds them to the draw list with quads
 * lowest, lines above them and labels on top. Adding and drawing both go through `contents()`,
 * whose first call under a new frame count drops what the last frame left. So what is added shows
 * only if it is drawn under the same count.
 */
#include "engine/render/overlay.h"

#include "engine/render/view.h"
#include "engine/scene/game_time.h"
#include "engine/text/text_layout.h"

namespace ember {
namespace {

/// Labels keep their share of the window: they are set for one of this height.
constexpr float labelScreenHeight = 720;
constexpr float labelMargin = 8;
constexpr TextStyle labelStyle{.size = 18, .align = Align::Left, .verticalAlign = VerticalAlign::Top, .shrinksTo = 1};

void drawLabels(DrawList& list, const std::vector<std::string>& labels) {
    // In a window 1440 pixels high this is 2: the room is then 720 units high, and text of size 18
    // is set at 36 pixels.
    const float scale = list.screenSize().y / labelScreenHeight;
    const Placement space{.x{scale, 0, 0}, .y{0, scale, 0}};
    Rect room{Vec2(labelMargin), list.screenSize() / scale - labelMargin};
    for (const std::string& label : labels) {
        const TextLayout layout = layOutText(label, labelStyle, room);
        // A black copy one unit right and down goes in first, so that the white text lies over it
        // and stays readable on bright ground.
        drawText(list, layout, space * Placement{.origin{1, -1, 0}}, Color::black(), true);
        drawText(list, layout, space, Color::white());
        // Lowers the top of the room, so the next label starts below this one.
        room.max.y -= layout.extent.y + labelMargin / 2;
    }
}

}  // namespace

void Overlay::line(Vec2 from, Vec2 to, Color color) {
    contents().lines.push_back({from, to, color, 1});
}

void Overlay::gizmoLine(const Object& owner, Vec2 from, Vec2 to, Color color) {
    // Climbs from the owner to the root, so selecting a parent also shows its children's gizmos.
    for (const Object* object = &owner; object; object = object->parent())
        if (selected == object) contents().lines.push_back({from, to, color, 2});
}

void Overlay::viewportQuad(const Quad& corners, Color color) {
    contents().quads.push_back({corners, color});
}

void Overlay::label(std::string text) {
    contents().labels.push_back(std::move(text));
}

// Emptied here and not by drawing, which a headless game never does.
Overlay::Contents& Overlay::contents() {
    if (frame_ != gameTime().frameCount()) contents_ = {};
    frame_ = gameTime().frameCount();
    return contents_;
}

void Overlay::draw(DrawList& list, const View& view) {
    // Each patch is a copy: scaling the stored corners would enlarge them again at a second draw
    // in the same frame.
    for (Patch patch : contents().quads) {
        for (Vec2& corner : patch.corners) corner *= view.screenSize;
        list.addQuad(*Texture::white(), patch.corners, Rect::unit(), patch.color);
    }
    for (const Line& line : contents().lines) {
        const Vec2 from = view.toPixels(line.from);
        const Vec2 to = view.toPixels(line.to);
        // Measured after the change to pixels, so zooming leaves the thickness alone: a width of 2
        // reaches 1 pixel to either side.
        const Vec2 side = leftOf(normalized(to - from)) * (line.pixelsWide / 2);
        list.addQuad(*Texture::white(), {from - side, to - side, to + side, from + side}, Rect::unit(), line.color);
    }
    drawLabels(list, contents().labels);
}

}  // namespace ember
