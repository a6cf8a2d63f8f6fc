#pragma once

#include <cstdint>
#include <filesystem>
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

    /// Decodes a PNG or JPEG file. Like `savePng`, it throws an error that names the file.
    static Bitmap load(const std::filesystem::path& file);
    void savePng(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }

    Pixel& at(int x, int row) { return pixels_[static_cast<std::size_t>(row) * width_ + x]; }
    const Pixel& at(int x, int row) const { return pixels_[static_cast<std::size_t>(row) * width_ + x]; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }
    /// A copy of an area that lies inside the picture.
    Bitmap cut(PixelRect area) const;
    /// Row by row from the bottom row upwards, as the world counts.
    std::vector<Pixel> pixelsFromBottom() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace ember
