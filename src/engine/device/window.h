#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/input.h"

namespace ember {

class Bitmap;
class Graphics;

/// The desktop window, with its graphics device and everything that the player does to it. It can be resized, and F11
/// switches it to the full screen and back.
class Window {
public:
    /// What has happened since the last look.
    struct Events {
        std::vector<InputEvent> input;
        /// In order: true when the window was lost to another one or minimised, false when it was regained.
        std::vector<bool> pauses;
        bool closed = false;
        /// What the window showed has been lost, or it shows more or less of it.
        bool exposed = false;
    };

    /// How the window stands, so that the next start can open it so again.
    struct Shape {
        /// In points, as it is out of the full screen.
        glm::ivec2 size{0};
        bool isFullScreen = false;
    };

    /// Opens as the `last` shape where it still fits the screen, and otherwise fitted to the screen. Throws when there
    /// is no display or no OpenGL.
    explicit Window(const std::string& title, const std::optional<Shape>& last = {});
    ~Window();

    /// Tells the player of a failure and waits until it is read. Needs no window; without a display it does nothing.
    static void showFailure(const std::string& title, const std::string& message);

    Graphics& graphics();
    /// On a dense display there are more pixels than points.
    Vec2 pixelSize() const;
    bool isMinimised() const;
    bool isFullScreen() const;
    Shape shape() const;
    void setIcon(const Bitmap& icon);
    bool hasAccelerometer() const;
    void keepDisplayAwake(bool awake);

    /// The answer is good until the next call.
    const Events& poll();
    /// Sleeps until something happens to the window or the deadline passes, and answers whether something happened.
    bool awaitEvent(std::chrono::steady_clock::time_point deadline);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

/// The size in points at which the window opens on a screen of `screen` points, of which the desktop's own bars leave
/// `usable`. It is the `last` size, made smaller in proportion where it no longer fits; without one, the screen's
/// shape, as large as designed on an ordinary screen and in proportion on a very large one, never more than fits.
glm::ivec2 openingSize(glm::ivec2 screen, glm::ivec2 usable, std::optional<glm::ivec2> last = {});

}  // namespace ember
