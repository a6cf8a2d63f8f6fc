#pragma once

// Private to the devices that are built on SDL.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/graphics.h"

namespace ember {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Sensor* sensor) const { SDL_SensorClose(sensor); }
};

template <class T>
using SdlOwner = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void throwSdlError(std::string_view failure) {
    throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
}

/// Owns what SDL has just made, or throws the reason why it could not.
template <class T>
SdlOwner<T> own(T* made, std::string_view failure) {
    if (!made) throwSdlError(failure);
    return SdlOwner<T>(made);
}

/// The bitmap's own pixels, for SDL to read.
inline SdlOwner<SDL_Surface> surfaceOver(const Bitmap& bitmap) {
    return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels().data()), bitmap.width(),
                                                  bitmap.height(), 32, bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32),
               "Cannot hand over a picture");
}

/// Keeps SDL's video running while it lives.
class SdlVideo {
public:
    SdlVideo() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("Cannot reach the display");
    }
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Draws into a window, which must outlive it.
std::unique_ptr<Graphics> makeWindowGraphics(SDL_Window& window);

}  // namespace ember
