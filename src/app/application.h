#pragma once

#include <filesystem>
#include <functional>

#include "engine/audio/openal_device.h"
#include "engine/engine.h"
#include "engine/platform.h"
#include "services/local_services.h"

namespace ember {

/// The whole game, wired together: the assets beside the program, a profile, the services, the engine and every scene.
/// The game and the workbench differ only in what they do with it.
class Application {
public:
    /// The body of a `main`: sets everything up, calls `play` and gives the exit code. A failure, thrown or handed to
    /// `world().quit`, is logged and shown to the player.
    static int run(const std::function<std::filesystem::path()>& profileFolder,
                   const std::function<void(Application&)>& play);

    ~Application() { engine_.shutDown(); }

    Engine& engine() { return engine_; }
    /// Opens the window and runs frames in it until the game quits.
    void playInWindow();

private:
    explicit Application(const std::filesystem::path& profile);

    Platform platform_;
    LocalServices services_;
    /// Null when the system has no sound.
    std::unique_ptr<OpenAlDevice> audio_;
    Engine engine_;
};

}  // namespace ember
