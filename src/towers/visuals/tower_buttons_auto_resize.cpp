/*
 * Sets the object's local x once, at start, from the camera's visible width.
 */
#include "towers/visuals/tower_buttons_auto_resize.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace ember {

void TowerButtonsAutoResize::onStart() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const float visibleWidth = 2 * camera->orthographicSize * camera->aspect();
    // A view 30 wide gives x = -13.5, one 20 wide gives -9: nine tenths of the half-width.
    object().setLocalPosition3({-13.5f * (visibleWidth / 30), object().localPosition().y, 0});
}

}  // namespace ember
