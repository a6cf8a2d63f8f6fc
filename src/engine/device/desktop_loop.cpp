#include "engine/device/desktop_loop.h"

#include "engine/base/log.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/system_info.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"

namespace ember {
namespace {

void reportGraphics(const Graphics& graphics) {
    const Graphics::Info info = graphics.info();
    systemInfo().graphics = {info.name, info.vendor, info.version};
    logInfo("Drawing with {}, OpenGL {}", info.name, info.version);
}

void deliverEvents(Window& window, Engine& engine) {
    const Window::Events& events = window.poll();
    screen().size = window.pixelSize();
    for (const InputEvent& event : events.input) input().feed(event);
    for (const bool paused : events.pauses) engine.setPaused(paused);
    if (events.closed) world().quit();
}

}  // namespace

void runDesktopLoop(Engine& engine, Window& window) {
    reportGraphics(window.graphics());
    FramePacer pacer;
    while (!world().exit()) {
        const float seconds = pacer.awaitFrame(gameTime().targetFrameRate);
        deliverEvents(window, engine);

        Graphics* graphics = window.isMinimised() ? nullptr : &window.graphics();
        engine.frame(seconds, graphics);
        if (graphics) graphics->present();
        window.keepDisplayAwake(screen().neverSleeps && graphics);
    }
}

}  // namespace ember
