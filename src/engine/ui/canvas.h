#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace ember {

/// The root of an interface: draws the graphics below its object, parents first, and finds them under the pointer.
/// Canvases do not nest.
class Canvas : public Renderer {
public:
    enum class Space {
        /// Covers the screen, above the world. Its rectangle is at least `referenceSize` in both directions, and the
        /// world positions of its objects are pixels.
        Screen,
        /// Lies in the world and is seen through the main camera. Its labels are drawn over all of its images.
        World
    };

    static constexpr Vec2 referenceSize{1280, 720};

    explicit Canvas(Space space = Space::Screen);
    ~Canvas() override;

    /// Gives a screen canvas its size and scale. That happens every frame, and `createCanvas` does it at once.
    void fitToScreen();

    /// Where a screen point lies in the space of this canvas's world positions.
    Vec2 worldPointAt(Vec2 screenPoint) const;
    /// The topmost object that takes the pointer at a screen point, or null.
    Object* hitTest(Vec2 screenPoint) const;
    bool liesUnder(const Canvas& other) const;

    void draw(DrawList& list, const View& view) override;

private:
    void drawBranch(const Object& branch, DrawList& list, const Placement& parentToPixels, float alpha);

    Space space_;
    Vec2 fittedTo_{0};
    std::vector<std::pair<Graphic*, Brush>> heldBack_;
};

/// Makes a screen canvas. Those of a higher order lie over the others.
Object& createCanvas(std::string name, int sortingOrder = 0);

/// Cuts off what its object's children draw, and the pointer, at its object's rectangle.
struct Clip : Component {};

/// Fades everything on and below its object as one, and can let the pointer pass through it.
struct CanvasGroup : Component {
    float alpha = 1;
    bool takesPointer = true;
};

}  // namespace ember
