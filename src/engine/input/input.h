#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/math.h"

namespace ember {

// clang-format off
/// The keys and mouse buttons. Letters, digits and keypad digits each run without a gap. Escape is the back key.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Escape, Backspace, Space, Enter, LeftShift, Up, Down, Left, Right,
    MouseLeft, MouseRight, MouseMiddle,
    count
};
// clang-format on

constexpr Key operator+(Key key, int offset) {
    return static_cast<Key>(static_cast<int>(key) + offset);
}

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. It is listed one last time in the frame in which it is lifted.
struct Touch {
    /// Not negative, and the same for as long as the finger stays down.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// The movement in this frame, and the real time it took.
    Vec2 delta{0};
    float deltaTime = 0;
};

// What a device reports. Positions are in pixels from the screen's lower left corner.

struct KeyChanged {
    Key key;
    bool down;
};
struct MouseMoved {
    Vec2 position;
};
struct WheelTurned {
    /// Away from the player is positive.
    float notches;
};
struct TouchChanged {
    int id;
    TouchPhase phase;
    Vec2 position;
};
struct AccelerationChanged {
    /// In multiples of gravity.
    Vec3 acceleration;
};
using InputEvent = std::variant<KeyChanged, MouseMoved, WheelTurned, TouchChanged, AccelerationChanged>;

/// The state of keyboard, mouse, touch screen and accelerometer in this frame.
///
/// The first finger also acts as the mouse and its left button. A key or pointer changes at most once a frame, and
/// what follows waits its turn, so even the shortest tap is seen held for one frame, at the place where it happened.
class Input : public Current<Input> {
public:
    /// While false, only the first finger counts.
    bool multiTouch = true;

    bool isHeld(Key key) const { return held_[index(key)]; }
    bool wasPressed(Key key) const { return changed_[index(key)] && isHeld(key); }
    bool wasReleased(Key key) const { return changed_[index(key)] && !isHeld(key); }
    /// Whether the key was pressed in this frame. If so it counts as up from here on, and nobody sees it released.
    bool takePress(Key key);

    /// In pixels: the first finger where there is one, else the mouse.
    Vec2 mousePosition() const { return mouse_; }
    Vec2 mouseDelta() const { return mouse_ - lastMouse_; }
    float wheelNotches() const { return wheel_; }
    std::span<const Touch> touches() const { return touches_; }
    Vec3 acceleration() const { return acceleration_; }

    /// "Mouse ScrollWheel" (0.1 a notch), "Mouse X" and "Mouse Y" (0.1 a pixel), or "Horizontal" and "Vertical"
    /// (-1, 0 or 1, from the arrow keys and WASD). Any other name throws.
    float axis(std::string_view name) const;

    void feed(InputEvent event) { queue_.push_back(event); }
    /// Lifts every key and finger, as when the window is lost.
    void releaseAll();
    /// Takes in what has been fed since the last frame.
    void beginFrame(float realSeconds);

private:
    static constexpr std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    // Each answers false when the event has to wait for the next frame.
    bool apply(const KeyChanged& event);
    bool apply(const MouseMoved& event);
    bool apply(const WheelTurned& event);
    bool apply(const TouchChanged& event);
    bool apply(const AccelerationChanged& event);

    std::deque<InputEvent> queue_;
    std::bitset<static_cast<std::size_t>(Key::count)> held_, changed_;
    std::vector<Touch> touches_;
    /// The finger that acts as the mouse, or -1.
    int leadingTouch_ = -1;
    Vec2 mouse_{0};
    Vec2 lastMouse_{0};
    float wheel_ = 0;
    Vec3 acceleration_{0};
};

inline Input& input() {
    return Input::current();
}

}  // namespace ember
