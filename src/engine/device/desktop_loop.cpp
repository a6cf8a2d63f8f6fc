#include "engine/device/desktop_loop.h"

#include <algorithm>
#include <chrono>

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

/// How long the player must leave the game alone before it may rest.
constexpr auto quietBeforeResting = std::chrono::seconds(2);

/// Answers whether the player did anything.
bool deliverEvents(Window& window, Engine& engine) {
    const Window::Events& events = window.poll();
    screen().size = window.pixelSize();
    for (const InputEvent& event : events.input) input().feed(event);
    for (const bool paused : events.pauses) engine.setPaused(paused);
    if (events.closed) world().quit();
    return !events.input.empty() || !events.pauses.empty();
}

int frameRate(std::chrono::steady_clock::time_point lastDeed) {
    const GameTime& time = gameTime();
    const bool rests = time.restingFrameRate > 0 && std::chrono::steady_clock::now() - lastDeed > quietBeforeResting;
    return rests ? std::min(time.restingFrameRate, time.targetFrameRate) : time.targetFrameRate;
}

}  // namespace

void runDesktopLoop(Engine& engine, Window& window) {
    reportGraphics(window.graphics());
    FramePacer pacer;
    auto lastDeed = std::chrono::steady_clock::now();
    while (!world().exit()) {
        const float seconds = pacer.awaitFrame(frameRate(lastDeed));
        if (deliverEvents(window, engine)) lastDeed = std::chrono::steady_clock::now();

        Graphics* graphics = window.isMinimised() ? nullptr : &window.graphics();
        engine.frame(seconds, graphics);
        if (graphics) graphics->present();
        window.keepDisplayAwake(screen().neverSleeps && graphics);
    }
}

}  // namespace ember
