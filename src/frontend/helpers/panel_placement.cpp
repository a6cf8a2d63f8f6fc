/*
 * Positions panels from the camera's view or the screen. Panels in the world take their x from
 * half the view's width or keep their own, and setShown() changes only their depth besides. A
 * canvas panel is anchored to the safe area as fractions of the screen.
 */
#include "frontend/helpers/panel_placement.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace ember {
namespace {

// A size of 5 and an aspect of 1.6 give 8.
float halfViewWidth() {
    const Ref<Camera> camera = Camera::main();
    return camera->orthographicSize * camera->aspect();
}

}  // namespace

void DownMenuButtonsAutoResize::onStart() {
    myTransform = object();
    myTransform->setLocalPosition3({halfViewWidth() - 8.5f, myTransform->localPosition().y, 0});
}

float SettingPanel::restingX() const {
    return myTransform->localPosition().x;
}

void SettingPanel::setShown(bool shown) {
    if (isEnable == shown) return;
    isEnable = shown;
    myTransform->setLocalPosition3({restingX(), myTransform->localPosition().y, shown ? 1 : -7});
}

float RightPanel::restingX() const {
    return halfViewWidth() - 3.2f;
}

void PanelAutoResize::onFrame() {
    width = screen().width();
    height = screen().height();
    scalePr = width / height;
}

void SetCanvasBounds::onFrame() {
    const Rect safeArea = screen().safeArea();
    if (screen().orientation == Orientation::LandscapeLeft && safeArea != lastSafeArea) {
        // A left inset of 90 pixels becomes 60 while the width stays, so the right edge moves 30
        // pixels left too.
        lastSafeArea = Rect::at({safeArea.min.x / 1.5f, safeArea.min.y}, safeArea.size());
        panel->setAnchors(lastSafeArea.min / screen().size, lastSafeArea.max / screen().size);
    } else if (screen().orientation == Orientation::LandscapeRight && defaultArea != lastSafeArea) {
        lastSafeArea = defaultArea;
        panel->setAnchors({0, 0}, {1, 1});
    }
}

}  // namespace ember
