#include "engine/device/desktop_loop.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/system_info.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the player must leave the game alone before it may rest, and before it may doze.
constexpr auto quietBeforeResting = std::chrono::seconds(2);
constexpr auto quietBeforeDozing = std::chrono::seconds(10);
/// Without a graphics card, each frame drawn takes some 30 ms of processor time.
constexpr int dozingFrameRate = 1;

void reportGraphics(const Graphics& graphics) {
    const Graphics::Info info = graphics.info();
    systemInfo().graphics = {info.name, info.vendor, info.version};
    logInfo("Drawing with {}, OpenGL {}", info.name, info.version);
}

/// Answers whether the player did anything.
bool deliverEvents(Window& window, Engine& engine) {
    const Window::Events& events = window.poll();
    screen().size = window.pixelSize();
    for (const InputEvent& event : events.input) input().feed(event);
    for (const bool paused : events.pauses) engine.setPaused(paused);
    if (events.closed) world().quit();
    if (events.exposed) engine.redrawNextFrame();
    return !events.input.empty() || !events.pauses.empty();
}

/// Without a graphics card the driver fills a crowded frame on the processor's cores for longer than the game takes
/// to make the next. At the full frame rate a frame is then shown only once the next one's updates and draw list have
/// been made, as that one is drawn, so that the game makes it while the driver fills the last: the driver's threads
/// would otherwise wait while the game works, and the game while they fill. A frame waits for no longer than that.
bool showsWhenTheNextIsMade(const Graphics& graphics, int rate) {
    return graphics.fillsOnTheProcessor() && rate == gameTime().targetFrameRate;
}

}  // namespace

int pacedFrameRate(const GameTime& time, Clock::duration quiet, bool seen) {
    const int target = time.targetFrameRate;
    if (time.restingFrameRate <= 0 || time.isFullRateHeld() || (seen && quiet <= quietBeforeResting)) return target;
    const bool dozes = !seen || quiet > quietBeforeDozing;
    return std::min(dozes ? dozingFrameRate : time.restingFrameRate, target);
}

void runDesktopLoop(Engine& engine, Window& window, Clock::time_point lastFrame) {
    reportGraphics(window.graphics());
    systemInfo().hasAccelerometer = window.hasAccelerometer();
    FramePacer pacer(lastFrame);
    auto lastDeed = Clock::now();
    const auto awaitEvent = [&](Clock::time_point deadline) { return window.awaitEvent(deadline); };
    while (!world().exit()) {
        const bool seen = !window.isMinimised();
        const int rate = pacedFrameRate(gameTime(), Clock::now() - lastDeed, seen);
        const float seconds = pacer.awaitFrame(rate, gameTime().targetFrameRate, awaitEvent);
        if (deliverEvents(window, engine)) lastDeed = Clock::now();

        // A frame that would look as the last one is not drawn again, so that a still screen costs next to nothing.
        Graphics& graphics = window.graphics();
        const bool drawn = engine.frame(seconds, seen ? &graphics : nullptr, Engine::Repeats::Skip);
        // At the rate of the wait to come. A frame that waits is shown when the next is not drawn, also once the
        // window can no longer be seen, so that it does not show when the window comes back.
        const int nextRate = pacedFrameRate(gameTime(), Clock::now() - lastDeed, seen);
        if (!(drawn && showsWhenTheNextIsMade(graphics, nextRate))) graphics.present();
        window.keepDisplayAwake(screen().neverSleeps && seen);
    }
}

}  // namespace ember
