#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>

#include "engine/device/sdl.h"

namespace ember {
namespace {

// Pictures of tens of megabytes come and go with every scene. Once the first is freed, glibc would raise the size above
// which it hands memory straight back to the system, and keep the later ones in its heap for good: the game would then
// grow by a scene's pictures with every few scenes.
[[maybe_unused]] const bool largeBlocksGoBack = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;

}  // namespace

PixelRect PixelRect::intersection(PixelRect other) const {
    const int x = std::max(left, other.left), y = std::max(top, other.top);
    return {x, y, std::min(right(), other.right()) - x, std::min(bottom(), other.bottom()) - y};
}

PixelRect PixelRect::enclosing(PixelRect other) const {
    if (isEmpty() || other.isEmpty()) return isEmpty() ? other : *this;
    const int x = std::min(left, other.left), y = std::min(top, other.top);
    return {x, y, std::max(right(), other.right()) - x, std::max(bottom(), other.bottom()) - y};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    // The decoders set themselves up on first use, which is not safe to do from several threads at once; the
    // initialisation of a local static is.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const std::string failure = "Cannot read the picture " + file.string();
    auto surface = own(IMG_Load(file.c_str()), failure);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);

    Bitmap bitmap(surface->w, surface->h);
    const auto* source = static_cast<const std::byte*>(surface->pixels);
    for (int row = 0; row < bitmap.height_; ++row, source += surface->pitch)
        std::memcpy(&bitmap.at(0, row), source, bitmap.width_ * sizeof(Pixel));
    return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surfaceOver(*this).get(), file.c_str()) != 0)
        throwSdlError("Cannot write the picture " + file.string());
}

Bitmap Bitmap::cut(PixelRect area) const {
    Bitmap part(area.width, area.height);
    for (int row = 0; row < area.height; ++row)
        std::copy_n(&at(area.left, area.top + row), area.width, &part.at(0, row));
    return part;
}

std::vector<Pixel> Bitmap::pixelsFromBottom() const {
    std::vector<Pixel> flipped;
    flipped.reserve(pixels_.size());
    for (int row = height_ - 1; row >= 0; --row) flipped.insert(flipped.end(), &at(0, row), &at(0, row) + width_);
    return flipped;
}

}  // namespace ember
