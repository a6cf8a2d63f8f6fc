#pragma once

#include <gmock/gmock.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/compositor.h"
#include "engine/scene/scene.h"

namespace ember {

/// An empty world under a camera that shows 20 by 10 units at ten pixels each.
struct Stage : testing::Test {
    Stage() { camera.orthographicSize = 5; }

    void run(float seconds, float frame = 0.01f) {
        for (int i = roundToInt(seconds / frame); i > 0; --i) {
            theWorld.beginFrame(frame);
            theWorld.update();
            theWorld.endFrame();
        }
    }

    const DrawList& compose() { return compositor.compose(window.size); }

    Screen window{{200, 100}};
    GameTime time{std::chrono::system_clock::now};
    Compositor compositor;
    World theWorld{time};
    Camera& camera = createObject("Camera").add<Camera>();
};

}  // namespace ember
