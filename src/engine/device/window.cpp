#include "engine/device/window.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <utility>

#include "engine/device/sdl.h"
#include "engine/device/sdl_input.h"
#include "engine/format/format.h"

namespace ember {
namespace {

constexpr glm::ivec2 designedSize{1280, 720};
constexpr glm::ivec2 smallestSize{640, 360};
/// The characters of a message box's longest line.
constexpr std::size_t messageWidth = 90;

pid_t gamePid = 0;

/// Runs in every child that the game forks from here on. A message box is such a child, or a helper program that one
/// starts; a game that is killed must not leave it standing alone.
void endWithTheGame() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The game may have ended before the line above.
    if (getppid() != gamePid) _exit(1);
}

/// As designed on an ordinary display, in proportion on a very large one, and never more than fits.
glm::ivec2 openingSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return designedSize;
    const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(designedSize);
    const float fits = std::min(room.x, room.y);
    return Vec2(designedSize) * std::max(std::min(fits, 1.0f), fits * 2 / 3);
}

SdlOwner<SDL_Window> openWindow(const std::string& title) {
    // Without a display SDL falls back on a window that nobody can see or close.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("There is no display to open a window on");

    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const glm::ivec2 size = openingSize();
    auto window = own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      "Cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), smallestSize.x, smallestSize.y);
    return window;
}

}  // namespace

struct Window::Native {
    explicit Native(const std::string& title) : window(openWindow(title)), graphics(makeWindowGraphics(*window)) {}

    bool has(SDL_WindowFlags flag) const { return (SDL_GetWindowFlags(window.get()) & flag) != 0; }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) events.closed = true;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
            SDL_SetWindowFullscreen(window.get(), has(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (event.type != SDL_WINDOWEVENT) return;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED: events.exposed = true; return;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: return setLost(true);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return setLost(false);
            default: return;
        }
    }

    void setLost(bool isLost) {
        if (std::exchange(lost, isLost) != isLost) events.pauses.push_back(isLost);
    }

    SdlVideo video;
    SdlOwner<SDL_Window> window;
    std::unique_ptr<Graphics> graphics;
    SdlInput input;
    Events events;
    bool lost = false;
};

Window::Window(const std::string& title) : native_(std::make_unique<Native>(title)) {}

Window::~Window() = default;

void Window::showFailure(const std::string& title, const std::string& message) {
    if (gamePid == 0) {
        gamePid = getpid();
        pthread_atfork(nullptr, nullptr, endWithTheGame);
    }
    // A box as wide as its longest line, such as one holding a long path, can be wider than the display can make a
    // window, and then it fails without a word.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapLines(message, messageWidth).c_str(), nullptr);
}

Graphics& Window::graphics() {
    return *native_->graphics;
}

Vec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::hasAccelerometer() const {
    return native_->input.hasAccelerometer();
}

bool Window::isMinimised() const {
    return native_->has(SDL_WINDOW_MINIMIZED);
}

bool Window::isFullScreen() const {
    return native_->has(SDL_WINDOW_FULLSCREEN);
}

void Window::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(native_->window.get(), surfaceOver(icon).get());
}

void Window::keepDisplayAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

const Window::Events& Window::poll() {
    Events& events = native_->events;
    events.input.clear();
    events.pauses.clear();
    events.exposed = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        glm::ivec2 points;
        SDL_GetWindowSize(native_->window.get(), &points.x, &points.y);
        native_->handle(event);
        native_->input.translate(event, {glm::max(points, 1), pixelSize()}, events.input);
    }
    return events;
}

bool Window::awaitEvent(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1;
}

}  // namespace ember
