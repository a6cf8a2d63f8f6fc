#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace ember {

/// One pixel with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of a picture. As in picture files, and unlike everywhere else, rows count from the top.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    PixelRect intersection(PixelRect other) const;
    /// The smallest rectangle around both. An empty one counts as nowhere.
    PixelRect enclosing(PixelRect other) const;
};

/// A picture in memory, the top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});
    Bitmap(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap other) noexcept;
    ~Bitmap() = default;

    /// Decodes a PNG or JPEG file. Like `savePng`, it throws an error that names the file.
    static Bitmap load(const std::filesystem::path& file);
    void savePng(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }

    Pixel& at(int x, int row) { return pixels_[static_cast<std::size_t>(row) * width_ + x]; }
    const Pixel& at(int x, int row) const { return pixels_[static_cast<std::size_t>(row) * width_ + x]; }
    std::span<Pixel> pixels() { return {pixels_.get(), size()}; }
    std::span<const Pixel> pixels() const { return {pixels_.get(), size()}; }
    /// Rows from `first` to before `end`.
    std::span<Pixel> rows(int first, int end) { return pixels().subspan(offsetOf(first), offsetOf(end - first)); }
    /// A copy of an area that lies inside the picture.
    Bitmap cut(PixelRect area) const;
    /// Row by row from the bottom row upwards, as the world counts.
    std::vector<Pixel> pixelsFromBottom() const;

private:
    struct Free {
        void operator()(Pixel* pixels) const { std::free(pixels); }
    };

    std::size_t size() const { return offsetOf(height_); }
    std::size_t offsetOf(int row) const { return static_cast<std::size_t>(row) * width_; }

    int width_ = 0;
    int height_ = 0;
    /// Zeroed by the system as it is first touched rather than in a pass of its own, so that the threads that decode
    /// a large picture, a band each, share that work too.
    std::unique_ptr<Pixel[], Free> pixels_;
};

/// Multiplies the colours of rows from `first` to before `end` by their alpha, as the engine draws them.
void premultiplyRows(Bitmap& picture, int first, int end);
/// Rows from `first` to before `end` of the next smaller copy of a premultiplied picture, each pixel the mean of four.
/// `half` is half as wide and high as `picture`, rounded down, but at least one pixel.
void halveRows(const Bitmap& picture, Bitmap& half, int first, int end);

}  // namespace ember
