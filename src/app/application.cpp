#include "app/application.h"

#include <chrono>
#include <optional>
#include <random>

#include "engine/base/log.h"
#include "engine/device/desktop_loop.h"
#include "engine/device/window.h"
#include "engine/storage/profile_lock.h"
#include "scenes/scenes.h"

namespace ember {
namespace {

constexpr const char* title = "Emberline";
/// The most frames that run before the window opens.
constexpr int mostUndrawnFrames = 4;

/// The window's shape when the game last closed, kept beside the player's records.
constexpr const char* windowWidthKey = "window_width";
constexpr const char* windowHeightKey = "window_height";
constexpr const char* windowFullScreenKey = "window_full_screen";

std::optional<Window::Shape> lastWindowShape() {
    if (!store().has(windowWidthKey) || !store().has(windowHeightKey)) return std::nullopt;
    return Window::Shape{{store().getInt(windowWidthKey), store().getInt(windowHeightKey)},
                         store().getInt(windowFullScreenKey) != 0};
}

void keepWindowShape(const Window::Shape& shape) {
    store().setInt(windowWidthKey, shape.size.x);
    store().setInt(windowHeightKey, shape.size.y);
    store().setInt(windowFullScreenKey, shape.isFullScreen ? 1 : 0);
    store().flush();
}

}  // namespace

int Application::run(const std::function<std::filesystem::path()>& profileFolder,
                     const std::function<void(Application&)>& play) {
    std::optional<Log> log;
    World::Exit exit;
    try {
        const auto profile = profileFolder();
        std::filesystem::create_directories(profile);
        // Two copies on one profile would each write back what they hold in memory, and lose what the other saved.
        const ProfileLock lock(profile);
        if (lock.isTaken()) {
            log.emplace(Log::toFile(profile / "game.log"));
            Application application(profile);
            play(application);
            exit = world().exit().value_or(exit);
        } else {
            exit = {EXIT_FAILURE, fmt::format("{} is already running on the profile in {}. Only one copy can play on "
                                              "it at a time.",
                                              title, profile.string())};
        }
    } catch (const std::exception& error) {
        exit = {EXIT_FAILURE, error.what()};
    }

    if (!exit.message.empty()) {
        logError("{} has to stop: {}", title, exit.message);
        Window::showFailure(title, exit.message);
    }
    return exit.code;
}

Application::Application(const std::filesystem::path& profile)
    : platform_(programFolder() / "assets", profile),
      audio_(OpenAlDevice::openOutput({})),
      engine_({.seed = static_cast<int>(std::random_device()()), .audio = audio_.get()}) {
    registerScenes(services_);
}

void Application::playInWindow() {
    // The first scene's pictures take longer to decode than the window takes to open, and the data manager that the
    // splash waits for starts a frame after the splash: both begin before the window, in frames that nothing draws,
    // until what the first scene made has started. The splash's black hold runs on while the window opens.
    auto undrawnFrame = std::chrono::steady_clock::now();
    for (int frames = 0; frames < mostUndrawnFrames && (frames == 0 || world().startsPending()); ++frames) {
        undrawnFrame = std::chrono::steady_clock::now();
        engine_.frame(0);
    }
    if (world().exit()) return;
    engine_.decodePicturesAhead();

    Window window(title, lastWindowShape());
    window.setIcon(Bitmap::load(resources().path("pictures/ui/window_icon.png")));
    runDesktopLoop(engine_, window, undrawnFrame);
    // After a failure the store stays as it was found.
    if (world().exit()->code == 0) keepWindowShape(window.shape());
}

}  // namespace ember
