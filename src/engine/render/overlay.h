#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/current.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace ember {

struct View;

/// Immediate drawing for tools and tests. What is added, from any hook, lies over the present frame and is then gone.
class Overlay : public Current<Overlay> {
public:
    /// The object that the designer has picked. Its components draw their gizmos from `onDraw`.
    Ref<Object> selected;

    /// A hairline between two points of the world.
    void line(Vec2 from, Vec2 to, Color color = Color::white());
    /// A thicker line, which is drawn only while `owner` or an object above it is selected.
    void gizmoLine(const Object& owner, Vec2 from, Vec2 to, Color color);
    /// A filled quad in viewport coordinates: (0, 0) is the window's lower left corner, (1, 1) its upper right one.
    void viewportQuad(const Quad& corners, Color color);
    /// A line of text. A frame's labels stand one under another in the upper left corner.
    void label(std::string text);

    struct Line {
        Vec2 from;
        Vec2 to;
        Color color;
        float pixelsWide;
    };
    struct Patch {
        Quad corners;
        Color color;
    };
    struct Contents {
        std::vector<Line> lines;
        std::vector<Patch> quads;
        std::vector<std::string> labels;
    };

    /// What has been added during the present frame.
    Contents& contents();
    void draw(DrawList& list, const View& view);

private:
    Contents contents_;
    std::uint64_t frame_ = 0;
};

inline Overlay& overlay() {
    return Overlay::current();
}

}  // namespace ember
