#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace ember {

/// Draws a band along the way that its object has lately come. The start is at the object. Disabling it wipes it.
class TrailRenderer : public Renderer {
public:
    /// Seconds of game time that a point of the trail lasts.
    float time = 0.5f;
    /// How far the object moves before it leaves a new point.
    float pointSpacing = 0.2f;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor;
    Color endColor = Color::white().withAlpha(0);

    void clear() { marks_.clear(); }

    void onLateFrame() override;
    void onDisable() override { clear(); }
    void draw(DrawList& list, const View& view) override;

private:
    struct Mark {
        Vec2 position;
        double leftAt;
    };

    /// The oldest first.
    std::vector<Mark> marks_;
    std::vector<Vec2> points_;
};

}  // namespace ember
