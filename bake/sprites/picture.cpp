/*
 * Loads, saves and edits pictures as one block of RGBA pixels, with SDL for reading files and
 * writing JPEGs. For an atlas, bleedColours prepares a sprite and paste then copies it with its
 * margin onto a page.
 */
#include "sprites/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

#include "engine/render/png_bands.h"

namespace ember {
namespace {

constexpr int jpegQuality = 92;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// SDL keeps just its latest message, so call this right after the call that failed.
[[noreturn]] void failOn(const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
}

}  // namespace

Picture Picture::load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()));
    if (!loaded) failOn(file);
    // RGBA32 means red, green, blue, alpha in byte order on any machine, which matches Pixel. At
    // four bytes a pixel the rows have no padding, so a single copy takes them all.
    const Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) failOn(file);

    Picture picture(converted->w, converted->h);
    std::copy_n(static_cast<const Pixel*>(converted->pixels), picture.pixels_.size(), picture.pixels_.begin());
    return picture;
}

void Picture::save(const std::filesystem::path& file) const {
    // In bands, which the game decodes side by side, each row with the "sub" filter: the encoder's own choice, mostly
    // the Paeth filter, would make an atlas page take twice as long to decode.
    if (file.extension() == ".png") return writeBandedPng(file, std::as_bytes(std::span(pixels_)), width_, height_);
    // SDL only reads the pixels here, but its surfaces know no const.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                                             width_ * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface) failOn(file);
    if (IMG_SaveJPG(surface.get(), file.c_str(), jpegQuality) != 0) failOn(file);
}

bool Picture::isBlank() const {
    return std::ranges::none_of(pixels_, &Pixel::alpha);
}

void Picture::bleedColours() {
    const int count = width_ * height_;
    std::vector<bool> coloured(count);
    std::vector<int> front;
    for (int i = 0; i < count; ++i) {
        coloured[i] = pixels_[i].alpha > 0;
        if (coloured[i]) front.push_back(i);
    }
    // A breadth-first walk from all painted pixels at once, so the first colour to arrive is from
    // the nearest one, counted in steps along rows and columns. A blank picture has no front and
    // stays as it is.
    for (std::size_t next = 0; next < front.size(); ++next) {
        const int from = front[next];
        const int column = from % width_;
        // Side neighbours need the column test, since in a picture 4 wide, index 3 + 1 is the
        // start of the next row. Above and below, the range test suffices.
        for (int to : {column > 0 ? from - 1 : -1, column + 1 < width_ ? from + 1 : -1, from - width_, from + width_}) {
            if (to < 0 || to >= count || coloured[to]) continue;
            pixels_[to] = pixels_[from];
            pixels_[to].alpha = 0;
            coloured[to] = true;
            front.push_back(to);
        }
    }
}

// Overwrites without blending. The caller keeps the rectangle and its margin inside this picture,
// as Skyline does by reserving a cell on each side; the source must not be empty.
void Picture::paste(const Picture& source, int left, int top, int margin) {
    for (int y = -margin; y < source.height_ + margin; ++y) {
        const int row = std::clamp(y, 0, source.height_ - 1) * source.width_;
        for (int x = -margin; x < source.width_ + margin; ++x)
            pixels_[(top + y) * width_ + left + x] = source.pixels_[row + std::clamp(x, 0, source.width_ - 1)];
    }
}

}  // namespace ember
