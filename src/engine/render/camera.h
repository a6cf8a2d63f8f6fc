#pragma once

#include "engine/base/color.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace ember {

/// Looks straight down on its object's position, upright and without perspective, and fills the window.
class Camera : public Component {
public:
    /// Half the height of what is seen, in world units.
    float orthographicSize = 5;
    Color background = Color::black();

    /// The camera that the world is drawn through: the live one that was enabled last, or null.
    static Camera* main();

    /// Width over height.
    float aspect() const;
    int pixelHeight() const;

    View view() const;
    View view(Vec2 screenSize) const;
    Vec2 screenToWorld(Vec2 pixel) const { return view().toWorld(pixel); }
    Vec2 worldToScreen(Vec2 point) const { return view().toPixels(point); }

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ember
