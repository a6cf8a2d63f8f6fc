#pragma once

#include <filesystem>

namespace ember {

/// What a PNG or JPEG file says about itself before its pixels.
struct PictureHeader {
    int width = 0;
    int height = 0;
    bool opaque = false;

    /// Throws an error that names the file.
    static PictureHeader read(const std::filesystem::path& file);
};

}  // namespace ember
