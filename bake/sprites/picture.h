#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ember {

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

/// Straight-alpha pixels, in rows from the top.
class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}
    static Picture load(const std::filesystem::path& file);
    /// Writes a JPEG or a PNG, as the file's extension says.
    void save(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isBlank() const;

    /// Gives each clear pixel the colour of the nearest painted one, so that filtering draws no dark fringe.
    void bleedColours();
    /// Copies `source` to (left, top) and repeats its outermost pixels `margin` times all around.
    void paste(const Picture& source, int left, int top, int margin);

private:
    int width_, height_;
    std::vector<Pixel> pixels_;
};

}  // namespace ember
