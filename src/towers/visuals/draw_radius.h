#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace ember {

/// Draws a turning ring over the middle of the view.
class DrawRadius : public Component {
public:
    std::shared_ptr<Material> mat;
    /// In degrees.
    float radarPhase = 0;

    void onDraw() override;
};

}  // namespace ember
