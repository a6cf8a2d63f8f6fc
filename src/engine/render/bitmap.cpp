#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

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
    : width_(width), height_(height), pixels_(static_cast<Pixel*>(std::calloc(size(), sizeof(Pixel)))) {
    if (!pixels_ && size() > 0) throw std::bad_alloc();
    if (fill != Pixel{}) std::ranges::fill(pixels(), fill);
}

Bitmap::Bitmap(const Bitmap& other) : Bitmap(other.width_, other.height_) {
    std::ranges::copy(other.pixels(), pixels().begin());
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {}

Bitmap& Bitmap::operator=(Bitmap other) noexcept {
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(pixels_, other.pixels_);
    return *this;
}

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
    flipped.reserve(size());
    for (int row = height_ - 1; row >= 0; --row) flipped.insert(flipped.end(), &at(0, row), &at(0, row) + width_);
    return flipped;
}

void premultiplyRows(Bitmap& picture, int first, int end) {
    for (Pixel& pixel : picture.rows(first, end)) {
        // Most pixels of a sprite sheet are either solid or clear.
        if (pixel.a == 255) continue;
        if (pixel.a == 0) {
            pixel = {};
            continue;
        }
        const auto scaled = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void halveRows(const Bitmap& picture, Bitmap& half, int first, int end) {
    const int lastX = picture.width() - 1, lastY = picture.height() - 1;
    for (int y = first; y < end; ++y) {
        const Pixel* upper = &picture.at(0, std::min(2 * y, lastY));
        const Pixel* lower = &picture.at(0, std::min(2 * y + 1, lastY));
        for (int x = 0; x < half.width(); ++x) {
            const int left = std::min(2 * x, lastX), right = std::min(2 * x + 1, lastX);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>(
                    (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) /
                    4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
}

}  // namespace ember
