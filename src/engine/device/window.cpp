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

/// Made smaller in proportion until it fits into the room, but never below the smallest size.
glm::ivec2 shrunkToFit(Vec2 size, Vec2 room) {
    const float scale = std::min({room.x / size.x, room.y / size.y, 1.0f});
    return glm::max(glm::ivec2(glm::round(size * scale)), smallestSize);
}

/// The screen, and what the desktop's bars leave of it, in points; none when there is no telling.
std::optional<std::pair<glm::ivec2, glm::ivec2>> screenAndUsable() {
    SDL_Rect screen, usable;
    if (SDL_GetDisplayBounds(0, &screen) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::nullopt;
    return std::pair{glm::ivec2(screen.w, screen.h), glm::ivec2(usable.w, usable.h)};
}

/// The last shape, made smaller where it no longer fits the screen; without one, the screen's shape.
Window::Shape openingShape(const std::optional<Window::Shape>& last) {
    const std::optional<glm::ivec2> lastSize = last ? std::optional(last->size) : std::nullopt;
    const auto screen = screenAndUsable();
    return {screen ? openingSize(screen->first, screen->second, lastSize) : lastSize.value_or(designedSize),
            last && last->isFullScreen};
}

SdlOwner<SDL_Window> openWindow(const std::string& title, const Window::Shape& shape) {
    // Without a display SDL falls back on a window that nobody can see or close.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("There is no display to open a window on");

    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Out of the full screen, it has the size asked for.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (shape.isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    auto window = own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.size.x,
                                       shape.size.y, flags),
                      "Cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), smallestSize.x, smallestSize.y);
    return window;
}

}  // namespace

struct Window::Native {
    Native(const std::string& title, const std::optional<Shape>& last)
        : opening(openingShape(last)),
          window(openWindow(title, opening)),
          graphics(makeWindowGraphics(*window)),
          windowedSize(opening.size) {}

    bool has(SDL_WindowFlags flag) const { return (SDL_GetWindowFlags(window.get()) & flag) != 0; }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) events.closed = true;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
            SDL_SetWindowFullscreen(window.get(), has(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (event.type != SDL_WINDOWEVENT) return;
        switch (event.window.event) {
            // Only the window system's word counts: leaving the full screen, SDL first reports the size it had there.
            case SDL_WINDOWEVENT_RESIZED:
                if (!has(SDL_WINDOW_FULLSCREEN)) windowedSize = {event.window.data1, event.window.data2};
                return;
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
    /// As it opened.
    Shape opening;
    SdlOwner<SDL_Window> window;
    std::unique_ptr<Graphics> graphics;
    SdlInput input;
    Events events;
    bool lost = false;
    /// Its size out of the full screen, where it has been or will go.
    glm::ivec2 windowedSize;
};

Window::Window(const std::string& title, const std::optional<Shape>& last)
    : native_(std::make_unique<Native>(title, last)) {}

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

Window::Shape Window::shape() const {
    return {native_->windowedSize, isFullScreen()};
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

glm::ivec2 openingSize(glm::ivec2 screen, glm::ivec2 usable, std::optional<glm::ivec2> last) {
    const Vec2 room = glm::max(usable, smallestSize);
    if (last && last->x > 0 && last->y > 0) return shrunkToFit(*last, room);
    const float height = designedSize.y;
    const Vec2 shaped{height * static_cast<float>(screen.x) / static_cast<float>(std::max(screen.y, 1)), height};
    const float fits = std::min(room.x / shaped.x, room.y / shaped.y);
    return shrunkToFit(shaped * std::max(std::min(fits, 1.0f), fits * 2 / 3), room);
}

}  // namespace ember
