#pragma once

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ember {

class Camera;
class Image;
class PathLevel;
class RectTransform;

/// An arrow on the screen that points at the start of a road which the coming wave will take.
class DrawCursorPath : public Component {
public:
    Ref<Image> CursorImage;
    Sprite SpriteGround;
    Sprite SpriteAir;
    Sprite SpriteSea;

    Vec3 CoordinateFirst{0};
    Ref<Camera> CameraMain;
    Ref<RectTransform> CanvasRect;
    bool isInit = false;

    /// Without a road the arrow destroys itself.
    void Init(const PathLevel* pathLevel);

    void onFrame() override;
};

}  // namespace ember
