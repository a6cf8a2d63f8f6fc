#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace ember {

/// Draws a band through a list of points, with its material's sprite on it: the sprite's x runs along the line and its
/// top edge lies to the left, which is the outside of a clockwise circle. Widths are in world units.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    /// Otherwise the points are in the object's own space.
    bool useWorldSpace = false;
    /// Joins the last point to the first. A line that ends where it began is joined anyway.
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor;
    Color endColor;
    /// The length in world units after which the sprite repeats; 0 stretches it over the whole line.
    float tileLength = 0;

    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(Color color) { startColor = endColor = color; }
    /// Makes the line a circle about the origin that starts and ends at the top and runs clockwise.
    void setCircle(float radius, int segments);

    void draw(DrawList& list, const View& view) override;
};

}  // namespace ember
