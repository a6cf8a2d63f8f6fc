/*
 * Turns queued device events into one fixed state per frame. `feed` only queues; `beginFrame`
 * clears the marks of the last frame and applies events in order until one answers false. That
 * event and those behind it wait for the next frame, so their order is kept. The leading finger
 * also drives the mouse position and left button.
 */
#include "engine/input/input.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace ember {

float Input::axis(std::string_view name) const {
    const auto either = [&](Key a, Key b) { return isHeld(a) || isHeld(b) ? 1.0f : 0.0f; };
    if (name == "Mouse ScrollWheel") return wheel_ * 0.1f;
    if (name == "Mouse X") return mouseDelta().x * 0.1f;
    if (name == "Mouse Y") return mouseDelta().y * 0.1f;
    if (name == "Horizontal") return either(Key::Right, Key::D) - either(Key::Left, Key::A);
    if (name == "Vertical") return either(Key::Up, Key::W) - either(Key::Down, Key::S);
    throw std::invalid_argument(fmt::format("There is no input axis \"{}\"", name));
}

bool Input::takePress(Key key) {
    if (!wasPressed(key)) return false;
    // With the key marked as up, its real release later changes nothing and is dropped.
    held_[index(key)] = changed_[index(key)] = false;
    return true;
}

void Input::releaseAll() {
    // These releases are queued like any other event, so they take effect in a later `beginFrame`.
    for (const Touch& touch : touches_) feed(TouchChanged{touch.id, TouchPhase::Ended, touch.position});
    for (Key key = Key::A; key != Key::count; key = key + 1)
        if (isHeld(key)) feed(KeyChanged{key, false});
}

void Input::beginFrame(float realSeconds) {
    changed_.reset();
    wheel_ = 0;
    lastMouse_ = mouse_;
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Resets the movement as well, since the fields left out return to zero.
    for (Touch& touch : touches_) touch = {touch.id, TouchPhase::Stationary, touch.position};

    while (!queue_.empty() && std::visit([&](const auto& event) { return apply(event); }, queue_.front()))
        queue_.pop_front();
    for (Touch& touch : touches_) touch.deltaTime = realSeconds;
}

bool Input::apply(const KeyChanged& event) {
    const std::size_t key = index(event.key);
    // Must come before the next test: a repeated press is dropped and holds up nothing.
    if (held_[key] == event.down) return true;
    // A press and release fed together are split here: the release waits, and the key is held for
    // one frame.
    if (changed_[key]) return false;
    held_[key] = event.down;
    changed_[key] = true;
    return true;
}

bool Input::apply(const MouseMoved& event) {
    // Keeps the pointer where the button changed until the next frame.
    if (changed_[index(Key::MouseLeft)]) return false;
    if (leadingTouch_ < 0) mouse_ = event.position;
    return true;
}

bool Input::apply(const WheelTurned& event) {
    wheel_ += event.notches;
    return true;
}

bool Input::apply(const TouchChanged& event) {
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    if (touch != touches_.end()) {
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
        touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        // Several moves in a frame add up: from 10 to 12 to 15 gives a delta of 5.
        touch->delta += event.position - std::exchange(touch->position, event.position);
    } else if (event.phase == TouchPhase::Began && (multiTouch || touches_.empty())) {
        if (changed_[index(Key::MouseLeft)] && leadingTouch_ < 0) return false;
        if (touches_.empty()) {
            leadingTouch_ = event.id;
            // The jump from the old pointer position to the new finger must not count as mouse
            // movement.
            lastMouse_ = event.position;
        }
        touches_.push_back({event.id, TouchPhase::Began, event.position});
    }

    if (event.id == leadingTouch_) {
        mouse_ = event.position;
        apply(KeyChanged{Key::MouseLeft, event.phase != TouchPhase::Ended});
        // Another finger still down does not take over; a new leader needs an empty list.
        if (event.phase == TouchPhase::Ended) leadingTouch_ = -1;
    }
    return true;
}

bool Input::apply(const AccelerationChanged& event) {
    acceleration_ = event.acceleration;
    return true;
}

}  // namespace ember
