#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace ember {

/// PNG files whose rows lie in bands that inflate independently of each other, so that a large picture decodes on
/// several threads at once. Each band is an IDAT chunk of its own, ends where the compressor starts afresh, and filters
/// every row by its left neighbour alone; a chunk of ours, "baND", says how many rows a band holds. Any viewer opens
/// such a file as the plain PNG file that it is, and passes over that chunk.
///
/// This needs only the standard library and zlib, so that the bakers, which write these files, build it without the
/// engine.

/// Rows in a band: a large picture has a few dozen bands, and halving a band twice keeps it whole.
constexpr int pngBandRows = 128;

/// Writes 8-bit RGBA pixels with straight alpha, the top row first, as a PNG file in bands. Throws an error that names
/// the file.
void writeBandedPng(const std::filesystem::path& file, std::span<const std::byte> pixels, int width, int height,
                    int bandRows = pngBandRows);

/// The bands of a file that `writeBandedPng` wrote.
class PngBands {
public:
    /// Reads where the bands lie, but not their pixels. Nothing for any other file, which a whole decoder reads.
    static std::optional<PngBands> find(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    int bandRows() const { return bandRows_; }
    int count() const { return static_cast<int>(bands_.size()); }
    int firstRow(int band) const { return band * bandRows_; }
    int endRow(int band) const { return std::min(firstRow(band + 1), height_); }

    /// Inflates a band into `pixels`, its rows of 4 bytes a pixel, and returns the checksum of what it inflated. Any
    /// number of threads may inflate bands at once. Throws when the band is damaged.
    std::uint32_t inflate(int band, std::span<std::byte> pixels) const;
    /// Throws unless the checksums of all bands, in order, add up to the file's own.
    void verify(std::span<const std::uint32_t> checksums) const;

private:
    /// Where an IDAT chunk's data lies in the file.
    struct Band {
        std::streamoff offset = 0;
        std::uint32_t length = 0;
    };

    std::filesystem::path file_;
    int width_ = 0;
    int height_ = 0;
    int bandRows_ = 0;
    std::vector<Band> bands_;
    std::uint32_t checksum_ = 0;
};

}  // namespace ember
