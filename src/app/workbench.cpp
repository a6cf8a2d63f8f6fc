// Opens one of the designer's scenes: in a window, or for a number of frames without one.

#include <iostream>
#include <optional>
#include <span>

#include "app/application.h"
#include "engine/base/log.h"
#include "engine/format/parse.h"
#include "engine/render/graphics.h"
#include "scenes/workbench/workbench_scenes.h"

namespace ember {
namespace {

struct Options {
    std::string scene;
    std::filesystem::path data;
    std::filesystem::path image;
    std::optional<int> frames;
};

// Gives nothing for a line it cannot take whole: an unknown flag, a flag with no word after it, a
// frame count that is not above zero, or a second scene name. No words at all is valid and leaves
// the scene empty.
std::optional<Options> parseOptions(std::span<char*> words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        const bool hasValue = i + 1 < words.size();
        // A flag takes the next word whatever it looks like, and `++i` steps over it: in `--frames
        // 3` the 3 is never tried as a scene. A repeated flag keeps its last value.
        if (word == "--data" && hasValue)
            options.data = words[++i];
        else if (word == "--image" && hasValue)
            options.image = words[++i];
        else if (word == "--frames" && hasValue && parseInt(words[i + 1]) > 0)
            options.frames = toInt(words[++i]);
        else if (options.scene.empty() && !word.starts_with('-'))
            options.scene = word;
        else
            return std::nullopt;
    }
    return options;
}

// Each frame advances by the same 1/60 second however long it takes to run, so 120 frames are two
// seconds of game time. A quit ends the run early.
void runFrames(Engine& engine, int count) {
    const auto graphics = makeOffscreenGraphics();
    for (int frame = 0; frame < count && !world().exit(); ++frame) engine.frame(1.0f / 60, graphics.get());
}

/// A tool reports to the terminal, and has failed when it has logged an error.
void openScene(Application& application, const Options& options) {
    // Declared before the log, whose callback holds a reference to it.
    bool failed = false;
    const Log log([&](LogLevel level, std::string_view message) {
        (level == LogLevel::Info ? std::cout : std::cerr) << message << '\n';
        failed |= level == LogLevel::Error;
    });

    const auto names = registerWorkbenchScenes(options.image);
    if (options.scene.empty()) {
        for (const std::string& name : names) std::cout << name << '\n';
        return;
    }
    // Set before the scene is asked for, so that its loading already sees the chosen folder.
    if (!options.data.empty()) folders().data = options.data;

    try {
        world().loadScene(options.scene);
        world().endFrame();
        if (options.frames)
            runFrames(application.engine(), *options.frames);
        else
            application.playInWindow();
    } catch (const std::exception& error) {
        logError("{}", error.what());
    }
    // `Application::run` takes its exit code from the world once this returns, so errors that were
    // only logged still fail the program.
    if (failed) world().quit(EXIT_FAILURE);
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    using namespace ember;
    const auto options = parseOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << "usage: workbench [SCENE] [--data DIR] [--image PNG] [--frames N]\n";
        // Refused before `Application::run`, so a mistyped command creates no profile folder.
        return 2;
    }
    return Application::run([] { return userDataFolder("emberline-workbench"); },
                            [&](Application& application) { openScene(application, *options); });
}
