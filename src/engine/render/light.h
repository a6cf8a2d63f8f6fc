#pragma once

#include "engine/render/renderer.h"

namespace ember {

/// A round glow that brightens whatever was drawn before it. Unless told otherwise it lies over the whole world.
class Light : public Renderer {
public:
    Color color;
    float intensity = 1;
    /// The radius at which the glow has died away, in world units.
    float range = 3;

    Light() { sortingLayer = screenLayer - 1; }

    void draw(DrawList& list, const View& view) override;
};

}  // namespace ember
