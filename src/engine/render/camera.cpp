/*
 * Enabled cameras queue in a list shared by all of them, and the newest entry is the main one.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/device/screen.h"
#include "engine/scene/object.h"

namespace ember {
namespace {

std::vector<Ref<Camera>> liveCameras;

}  // namespace

Camera* Camera::main() {
    // Null entries must go before the last is taken.
    std::erase(liveCameras, nullptr);
    return liveCameras.empty() ? nullptr : liveCameras.back().get();
}

float Camera::aspect() const {
    return screen().aspect();
}

int Camera::pixelHeight() const {
    return static_cast<int>(screen().height());
}

View Camera::view() const {
    return view(screen().size);
}

View Camera::view(Vec2 screenSize) const {
    // Pixels per world unit: 1000 pixels of height at size 5 give 100.
    return {screenSize, object().position(), screenSize.y / (2 * orthographicSize)};
}

void Camera::onEnable() {
    liveCameras.emplace_back(this);
}

void Camera::onDisable() {
    std::erase(liveCameras, this);
}

}  // namespace ember
