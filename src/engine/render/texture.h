#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/coverage.h"

namespace ember {

class PngBands;

/// A picture to draw with, always held by a `std::shared_ptr`. It needs no graphics device: one takes its pixels when
/// it first draws it. Texture coordinates run from (0, 0) at the lower left to (1, 1) and do not repeat.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A PNG or JPEG file, of which only the header is read now. Throws an error that names the file.
    explicit Texture(std::filesystem::path file);
    /// A dynamic texture, which keeps its pixels so that they can be changed.
    explicit Texture(Bitmap pixels);

    /// Solid white, for shapes that have nothing but a colour.
    static const std::shared_ptr<Texture>& white();

    int width() const { return width_; }
    int height() const { return height_; }
    Rect uvOf(PixelRect area) const;
    /// Stored without an alpha channel, so that it hides what lies under it.
    bool isOpaque() const { return opaque_; }
    /// What is not clear of an area, in fractions of that area. Only known of a file with alpha that has been decoded.
    std::optional<std::vector<Rect>> visibleParts(const Rect& uv) const;
    /// The corners of a convex polygon of at most `most` corners that holds all that is not clear of an area, in
    /// fractions of that area and in pixels of the texture. Known when `visibleParts` is.
    struct Outline {
        std::vector<Vec2> fractions;
        std::vector<Vec2> pixels;
    };
    std::optional<Outline> outline(const Rect& uv, int most) const;
    /// Up to `most` rectangles, bands of an area's rows or columns, that hold all that is not clear of it, in fractions
    /// of that area. Known when `visibleParts` is.
    std::optional<std::vector<Rect>> bands(const Rect& uv, int most, bool ofRows) const;

    /// Copies `patch` into a dynamic texture. Throws when it does not fit.
    void update(int left, int top, const Bitmap& patch);

    // For the graphics device.

    /// Sprites are baked for large displays and mostly shown at a third of that size. The atlases leave just enough
    /// room between them for being halved twice.
    static constexpr int smallerCopies = 2;
    /// How much of a halving a shape is shrunk by before the next smaller copy is taken for it: below a half, so that
    /// the larger of two copies, which keeps sprites sharp, is preferred; they are still never shrunk enough to
    /// shimmer. A multiple of 1/256, as drivers keep it.
    static constexpr float sharpness = 102.0f / 256;
    /// A file's pixels as they are drawn, premultiplied, and its smaller copies, each half the size of the one before.
    struct Decoded {
        Bitmap pixels;
        std::vector<Bitmap> smaller;
    };

    bool isDynamic() const { return file_.empty(); }
    /// Decodes the file anew each time, on several threads: its pixels are too large to keep.
    Decoded decode() const;
    /// Starts decoding the file on other threads, for the next `decode`, which then only waits for it to finish: for
    /// the large pictures of a program's first scene, which can decode while the window opens, and for a graphics
    /// device that has other work meanwhile.
    void decodeAhead() const;
    /// Empty unless the texture is dynamic.
    const Bitmap& pixels() const { return pixels_; }
    /// Encloses all that was updated since the last call.
    PixelRect takeChangedArea() const;
    bool hasChanges() const { return !changed_.isEmpty(); }

private:
    struct Ahead {
        Decoded decoded;
        std::optional<Coverage> coverage;
    };

    /// The pixels of an area, and areas of pixels as fractions of it.
    PixelRect pixelsOf(const Rect& uv) const;
    std::vector<Rect> fractionsOf(const Rect& uv, std::span<const PixelRect> parts) const;

    static Ahead decodeFile(const std::filesystem::path& file, bool opaque);
    /// What `decode` gives, from a picture decoded whole, or with `bands` from a file's bands as it decodes them.
    static Ahead prepare(Bitmap pixels, bool opaque, const PngBands* bands);

    std::filesystem::path file_;
    Bitmap pixels_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    mutable PixelRect changed_;
    mutable std::optional<Coverage> coverage_;
    mutable std::future<Ahead> ahead_;
};

}  // namespace ember
