/*
 * Appends to the caller's list whatever engine events one SDL event amounts to, which may be none.
 * Keys and buttons pass through lookups, and what these don't know is dropped. Mouse and finger
 * positions both become a fraction of the window and then pixels counted from the bottom left.
 * Between events, translate remembers only the fingers that are down, in fingers_, so it has to
 * see their lifting to free their places.
 */
#include "engine/device/sdl_input.h"

#include <algorithm>

namespace ember {
namespace {

/// Keys are known by their place on the keyboard, so that WASD stays a cross in every layout.
std::optional<Key> keyOf(SDL_Scancode code) {
    struct Run {
        SDL_Scancode first;
        Key key;
        int count = 1;
    };
    static constexpr Run runs[] = {
        {SDL_SCANCODE_A, Key::A, 26},        {SDL_SCANCODE_1, Key::Digit1, 9},
        {SDL_SCANCODE_0, Key::Digit0},       {SDL_SCANCODE_KP_1, Key::Keypad1, 9},
        {SDL_SCANCODE_KP_0, Key::Keypad0},   {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
    };
    // The offset into a run carries over to Key, so both enumerations must count alike within it:
    // SDL_SCANCODE_C lies 2 past A and gives Key::A + 2. SDL puts 0 behind 9, hence the separate
    // runs for zero.
    for (const Run& run : runs)
        if (code >= run.first && code < run.first + run.count) return run.key + (code - run.first);
    return std::nullopt;
}

std::optional<Key> buttonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return std::nullopt;
    }
}

/// SDL counts from the top left.
Vec2 pixelAt(Vec2 fraction, Vec2 pixels) {
    // A quarter down a picture 800 pixels high, 0.25 becomes (1 - 0.25) * 800 = 600 from the
    // bottom.
    return Vec2(fraction.x, 1 - fraction.y) * pixels;
}

}  // namespace

SdlInput::SdlInput() {
    // The engine itself lets the first finger act as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Nothing is ever typed, and an input method would swallow the keys.
    SDL_StopTextInput();

    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_.reset(SDL_SensorOpen(i));
}

SdlInput::~SdlInput() {
    // Members are destroyed only after this body, so the sensor is closed by hand while its
    // subsystem still runs.
    accelerometer_.reset();
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlInput::translate(const SDL_Event& event, WindowSize size, std::vector<InputEvent>& into) {
    const auto moveMouse = [&](int x, int y) {
        // The half aims at the middle of a point: with 100 points across 200 pixels, x = 0 gives
        // 0.5 / 100 * 200 = 1, the middle of its two pixels. Neither side of size.points may be 0.
        into.emplace_back(MouseMoved{pixelAt((Vec2(x, y) + 0.5f) / size.points, size.pixels)});
    };
    const auto change = [&](std::optional<Key> key, Uint8 state) {
        if (key) into.emplace_back(KeyChanged{*key, state == SDL_PRESSED});
    };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its key-down, which is no change.
            if (!event.key.repeat) change(keyOf(event.key.keysym.scancode), event.key.state);
            break;
        case SDL_MOUSEMOTION: moveMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The move goes first, so that the press is met with the mouse already in its place.
            moveMouse(event.button.x, event.button.y);
            change(buttonOf(event.button.button), event.button.state);
            break;
        case SDL_MOUSEWHEEL: into.emplace_back(WheelTurned{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad's fingers are not on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
                into.emplace_back(touch(event.tfinger, size.pixels));
            break;
        case SDL_SENSORUPDATE: {
            // SDL measures in metres per second squared; the division makes a device at rest read
            // about 1.
            const float* reading = event.sensor.data;
            into.emplace_back(AccelerationChanged{Vec3(reading[0], reading[1], reading[2]) / SDL_STANDARD_GRAVITY});
            break;
        }
        default: break;  // The window's own events are the window's.
    }
}

TouchChanged SdlInput::touch(const SDL_TouchFingerEvent& finger, Vec2 pixels) {
    // A finger keeps its place until lifted, and a new one takes the first free place before the
    // list grows. If fingers 7 and 9 hold 0 and 1 and 7 lifts, 9 stays 1 and the next finger
    // becomes 0.
    auto place = std::ranges::find(fingers_, std::optional(finger.fingerId));
    if (place == fingers_.end()) place = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
    if (place == fingers_.end()) place = fingers_.emplace(place);

    const bool lifted = finger.type == SDL_FINGERUP;
    // Reads the place before the next line overwrites it: still empty means that the finger is
    // new.
    const TouchPhase phase = lifted ? TouchPhase::Ended : *place ? TouchPhase::Moved : TouchPhase::Began;
    *place = lifted ? std::nullopt : std::optional(finger.fingerId);
    return {static_cast<int>(place - fingers_.begin()), phase, pixelAt({finger.x, finger.y}, pixels)};
}

}  // namespace ember
