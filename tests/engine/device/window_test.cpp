/*
 * Drives a real Window on SDL's offscreen display by pushing events into SDL's queue and reading
 * what poll makes of them. Nothing takes effect until poll runs, so the tests push first, poll
 * next and then look at the result. The last two tests cover the size a window opens with and the
 * size it remembers across the full screen.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/device/window.h"

namespace ember {
namespace {

using testing::ElementsAre;

/// Chooses SDL's display without a screen for as long as it lives.
struct OffscreenDisplay {
    // SDL reads the hint when its video starts, so this object must exist before the first window.
    // In WindowTest it is a base class, hence built before the window member and destroyed after
    // it.
    OffscreenDisplay() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); }
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    ~OffscreenDisplay() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

/// A window on that display, to which the test sends what a window system would.
struct WindowTest : testing::Test, OffscreenDisplay {
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on an error.
    static void send(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static void sendKey(SDL_Keycode key, SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = code;
        send(event);
    }

    static void sendWindowEvent(SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(what);
        send(event);
    }

    Window window{"Emberline"};
};

TEST_F(WindowTest, F11SwitchesToTheFullScreenAndBackButAHeldKeyDoesNotFlicker) {
    EXPECT_FALSE(window.isFullScreen());
    sendKey(SDLK_F11, SDL_SCANCODE_F11, true);
    // The repeat that a held key produces. If it counted as a press, the two would cancel out and
    // the window would not be in full screen after the poll.
    sendKey(SDLK_F11, SDL_SCANCODE_F11, true, true);
    sendKey(SDLK_F11, SDL_SCANCODE_F11, false);
    window.poll();
    EXPECT_TRUE(window.isFullScreen());

    sendKey(SDLK_F11, SDL_SCANCODE_F11, true);
    window.poll();
    EXPECT_FALSE(window.isFullScreen());
}

TEST_F(WindowTest, LosingFocusOrBeingMinimisedIsOnePauseUntilFocusReturns) {
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // True stands for a pause and false for its end. Two reasons to pause give one entry, and so
    // do two gains of focus; the second poll no longer holds the entry of the first.
    EXPECT_THAT(window.poll().pauses, ElementsAre(true));
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_THAT(window.poll().pauses, ElementsAre(false));
}

TEST_F(WindowTest, KeysAndTheCloseButtonReachTheGame) {
    // Of these four key events two reach the game: the repeated A and the release of F11 leave no
    // input.
    sendKey(SDLK_a, SDL_SCANCODE_A, true);
    sendKey(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, true);
    sendKey(SDLK_a, SDL_SCANCODE_A, true, true);
    sendKey(SDLK_F11, SDL_SCANCODE_F11, false);
    SDL_Event close{};
    close.type = SDL_QUIT;
    send(close);

    const Window::Events& events = window.poll();
    EXPECT_TRUE(events.closed);
    ASSERT_EQ(events.input.size(), 2u);
    EXPECT_EQ(std::get<KeyChanged>(events.input[0]).key, Key::A);
    EXPECT_EQ(std::get<KeyChanged>(events.input[1]).key, Key::Escape) << "the device's back key";
}

TEST(WindowSize, OpensAsItWasLeftOrAtTheShapeOfTheScreen) {
    struct Case {
        glm::ivec2 screen, usable;
        std::optional<glm::ivec2> last;
        glm::ivec2 opens;
    };
    // Without a last size, the expected heights are the larger of 720 and two thirds of the usable
    // height, and the widths follow the whole screen's shape. For 3840x2160 with 2100 usable: 2100
    // * 2/3 = 1400, and 1400 * 16/9 = 2489. A last size that is too large shrinks in proportion:
    // 2560x1440 into a height of 690 gives 1227x690. A last size of 0x0 counts as none.
    const Case cases[]{
        {{1920, 1080}, {1920, 1040}, {}, {1280, 720}},
        {{1024, 768}, {1024, 768}, {}, {960, 720}},
        {{1600, 1200}, {1600, 1170}, {}, {1040, 780}},
        {{2560, 1080}, {2560, 1080}, {}, {1707, 720}},
        {{3840, 2160}, {3840, 2100}, {}, {2489, 1400}},
        {{1080, 1920}, {1080, 1880}, {}, {705, 1253}},
        // Smaller than it was left only where it no longer fits, and never below the smallest window.
        {{1920, 1080}, {1920, 1040}, glm::ivec2(900, 700), {900, 700}},
        {{1280, 720}, {1280, 690}, glm::ivec2(2560, 1440), {1227, 690}},
        {{1280, 720}, {1280, 690}, glm::ivec2(100, 50), {640, 360}},
        {{1920, 1080}, {1920, 1040}, glm::ivec2(0, 0), {1280, 720}},
    };
    const auto text = [](glm::ivec2 size) { return fmt::format("{}x{}", size.x, size.y); };
    for (const Case& each : cases)
        EXPECT_EQ(text(openingSize(each.screen, each.usable, each.last)), text(each.opens))
            << text(each.screen) << (each.last ? " left at " + text(*each.last) : "");
}

TEST(WindowSize, KeepsItsSizeOutOfTheFullScreen) {
    // Must come before both windows, so that it outlives them.
    const OffscreenDisplay display;
    const auto sized = [](SDL_WindowEventID what, int width, int height) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(what);
        event.window.data1 = width;
        event.window.data2 = height;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    };
    {
        // That display is 1024x768.
        Window fresh("Emberline");
        // The same result as the 1024x768 row of the table above.
        EXPECT_EQ(fresh.pixelSize(), Vec2(960, 720));
        sized(SDL_WINDOWEVENT_RESIZED, 800, 640);
        fresh.poll();
        EXPECT_EQ(fresh.shape().size, glm::ivec2(800, 640));
    }
    Window window("Emberline", Window::Shape{{900, 600}, true});
    EXPECT_TRUE(window.isFullScreen());
    // The full screen's own size must not replace the 900x600 that the window goes back to.
    sized(SDL_WINDOWEVENT_RESIZED, 1024, 768);
    window.poll();
    EXPECT_EQ(window.shape().size, glm::ivec2(900, 600));
    EXPECT_TRUE(window.shape().isFullScreen);

    // On the way out, SDL tells of the full screen's size before the window system tells of the window's.
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    ASSERT_EQ(SDL_PushEvent(&f11), 1);
    window.poll();
    // SIZE_CHANGED also comes from SDL's own changes, so unlike the RESIZED above it must not be
    // remembered, even though the window has already left the full screen by now.
    sized(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768);
    window.poll();
    EXPECT_FALSE(window.shape().isFullScreen);
    EXPECT_EQ(window.shape().size, glm::ivec2(900, 600));
}

}  // namespace
}  // namespace ember
