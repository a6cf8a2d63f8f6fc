#include "level/paths/draw_cursor_path.h"

#include "core/managers.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"

namespace ember {

void DrawCursorPath::Init(const PathLevel* pathLevel) {
    if (!pathLevel) return object().destroy();

    using enum PATH_TYPE;
    const auto kind = pathLevel->PathType;
    object().setLocalScale(1);
    CameraMain = Managers::engineLevel->CameraMain;
    CanvasRect = Managers::engineLevel->CanvasRect;
    CursorImage->sprite = kind == AIR ? SpriteAir : kind == SEA ? SpriteSea : SpriteGround;
    CoordinateFirst = {pathLevel->GetPoint(0, 0), 0};
    isInit = true;
    // Made in a routine, the arrow would otherwise show in the middle of the screen for a frame.
    onFrame();
}

void DrawCursorPath::onFrame() {
    if (!isInit) return;
    // The camera's height takes part, so the arrow draws in towards the middle as the view nears the road's start.
    const Vec3 eye = CameraMain->object().position3();
    const Vec3 way = normalized(CoordinateFirst - eye);
    object().setLocalPosition3(eye + way * Vec3(CanvasRect->size() / 3.0f, 1));
    object().setAngle(headingOf(way));
}

}  // namespace ember
