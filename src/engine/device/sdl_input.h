#pragma once

#include <optional>
#include <vector>

#include "engine/device/sdl.h"
#include "engine/input/input.h"

namespace ember {

/// Turns SDL's keyboard, mouse, touch and accelerometer events into the engine's.
class SdlInput {
public:
    struct WindowSize {
        Vec2 points;
        Vec2 pixels;
    };

    SdlInput();
    ~SdlInput();

    void translate(const SDL_Event& event, WindowSize size, std::vector<InputEvent>& into);
    bool hasAccelerometer() const { return accelerometer_ != nullptr; }

private:
    TouchChanged touch(const SDL_TouchFingerEvent& finger, Vec2 pixels);

    SdlOwner<SDL_Sensor> accelerometer_;
    /// SDL's fingers that are down. A finger's place in this list is its touch id.
    std::vector<std::optional<SDL_FingerID>> fingers_;
};

}  // namespace ember
