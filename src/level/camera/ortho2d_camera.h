#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace ember {

/// Makes the camera of its object show one world unit in each pixel.
class Ortho2dCamera : public Component {
public:
    bool uniform = true;
    /// Keeps it so when the window changes.
    bool autoSetUniform = false;

    void onCreate() override {
        if (uniform) matchPixels();
    }
    void onLateFrame() override {
        if (uniform && autoSetUniform) matchPixels();
    }

private:
    void matchPixels() {
        Camera& camera = object().get<Camera>();
        // NOLINTNEXTLINE(bugprone-integer-division): the integer half, so that a pixel stays a pixel.
        camera.orthographicSize = static_cast<float>(camera.pixelHeight() / 2);
    }
};

}  // namespace ember
