#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace ember {

/// A colour as it is drawn: premultiplied. Light is then simply colour without alpha, so that glowing and ordinary
/// things share one blend mode and one batch.
struct Tint {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Tint() = default;
    /// With `additive` 0 the colour covers what lies under it, with 1 it only adds to it.
    constexpr Tint(Color color, float additive = 0)
        : r(byte(color.r * clamp01(color.a))),
          g(byte(color.g * clamp01(color.a))),
          b(byte(color.b * clamp01(color.a))),
          a(byte(clamp01(color.a) * (1 - additive))) {}

    constexpr bool isInvisible() const { return (r | g | b | a) == 0; }
    bool operator==(const Tint&) const = default;

private:
    /// Rounds half up, which for these positive values is the nearest byte.
    static constexpr std::uint8_t byte(float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): lround is not constexpr, and no value here is negative.
        return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
    }
};

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Tint tint;
    /// Which of the texture's copies to sample: 0 is the texture itself, each further one half the size of the one
    /// before (`Texture::smallerCopies`). The same for every corner of a shape.
    std::uint8_t copy = 0;

    bool operator==(const Vertex&) const = default;
};

/// The lower left, lower right, upper right and upper left corner.
using Quad = std::array<Vec2, 4>;

inline Quad cornersOf(const Rect& area) {
    return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

inline Quad cornersOf(const Rect& area, const Placement& space) {
    Quad corners = cornersOf(area);
    for (Vec2& corner : corners) corner = space.point(corner);
    return corners;
}

/// The triangles of one frame, in window pixels with y up; what is added later lies on top. What is invisible or
/// outside the clip rectangle is left out. The list keeps its memory from frame to frame.
///
/// A shape joins an earlier batch whenever nothing added since lies under it, so a row of buttons with a label each
/// takes two draw calls and not two for each.
class DrawList {
public:
    /// Triangles that one draw call can draw.
    struct Batch {
        std::shared_ptr<const Texture> texture;
        Rect clip;
        /// Needs no blending.
        bool opaque = false;
        /// Into `vertices()`, three to a triangle.
        std::vector<std::uint32_t> indices;
    };

    /// How sprites are cut to what shows of them. `Whole` draws each as its full rectangle, which gives the same
    /// pixels at a greater cost: the reference that the cut ones are compared with.
    enum class Cutting { Outlines, Whole };
    static inline Cutting cutting = Cutting::Outlines;

    /// Who chooses which of a texture's smaller copies a pixel samples. `Shape`: the list, once for each shape, as the
    /// driver without a graphics card would for each block of its pixels, and the graphics device lays the copies side
    /// by side in one picture. `Driver`: the driver, for each block of 2 by 2 pixels, which gives the same pixels at a
    /// greater cost: the reference that the copies chosen for each shape are compared with.
    enum class Copies { Shape, Driver };
    static inline Copies copies = Copies::Shape;

    void begin(Vec2 screenSize, Color background = Color::black());

    void addRect(const Texture& texture, const Rect& area, const Rect& uv, Tint tint) {
        addQuad(texture, cornersOf(area), uv, tint);
    }
    void addQuad(const Texture& texture, const Quad& corners, const Rect& uv, Tint tint);
    /// A sprite stretched over an `area` of a `space` that leads to pixels, without its clear parts: as rectangles, or
    /// when it is turned, as the outline that costs least to fill at its size.
    void addSprite(const Sprite& sprite, const Rect& area, const Placement& space, Tint tint);
    /// A convex polygon, with its corners in order.
    void addPolygon(const Texture& texture, std::span<const Vertex> corners);

    /// Until `popClip`, draws only inside both `area` and the present clip rectangle.
    void pushClip(const Rect& area) { clips_.push_back(clip().intersection(area)); }
    void popClip() { clips_.pop_back(); }
    const Rect& clip() const { return clips_.back(); }

    Vec2 screenSize() const { return clips_.front().size(); }
    Color background() const { return background_; }
    std::size_t drawCalls() const { return batchCount_; }
    std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }
    /// The corners of every shape, in the order in which they were added.
    std::span<const Vertex> vertices() const { return vertices_; }

private:
    static constexpr int gridSize = 96;

    /// Null when its rectangle costs least.
    static const SpriteOutline* cheapestOutline(const Sprite& sprite, const Rect& area, const Placement& space);

    /// The batch for a shape that covers `area`.
    Batch& batchFor(const Texture& texture, bool opaque, const Rect& area);
    std::size_t findOrAddBatch(const Texture& texture, bool opaque, std::size_t earliest);

    Color background_;
    std::vector<Rect> clips_{Rect{}};
    /// Those beyond the count are kept for their memory.
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    /// For each cell of a grid over the window, the last batch that draws in it.
    std::vector<std::uint32_t> topBatch_;
    std::vector<Vertex> vertices_;
};

/// What the last frame drawn showed, so that a frame which would show the same need not be drawn again: without a
/// graphics card, drawing a still menu takes a good part of a core. It keeps no texture alive.
class DrawnFrame {
public:
    /// Whether drawing the list would give the same pixels as the frame remembered.
    bool shows(const DrawList& list) const;
    void remember(const DrawList& list);
    /// The next list is then drawn, whatever it shows.
    void forget() { known_ = false; }

private:
    struct Batch {
        const Texture* texture;
        std::weak_ptr<const Texture> alive;
        Rect clip;
        bool opaque;
        std::size_t indexEnd;
    };

    bool known_ = false;
    Vec2 screenSize_{0};
    Color background_;
    std::vector<Batch> batches_;
    std::vector<std::uint32_t> indices_;
    std::vector<Vertex> vertices_;
};

}  // namespace ember
