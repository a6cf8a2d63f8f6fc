#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"

namespace ember {

std::span<const Rect> SpriteData::visibleParts() const {
    static constexpr Rect whole[] = {Rect::unit()};
    if (!knownParts) knownParts = texture->visibleParts(uv);
    return knownParts ? std::span<const Rect>(*knownParts) : whole;
}

namespace {

/// The corners that a sprite's outline may have. More cost more triangles than they save pixels.
constexpr int cornerCounts[] = {4, 5, 6, 8};

/// How many bands a sprite may be cut into.
constexpr int mostBands = 3;

void measure(SpriteOutline& outline, std::vector<Vec2> fractions, std::span<const Vec2> pixels) {
    for (std::size_t i = 2; i < pixels.size(); ++i) {
        const Vec2 a = pixels[0], b = pixels[i - 1], c = pixels[i];
        outline.area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        outline.edges += length(b - a) + length(c - b) + length(a - c);
        ++outline.triangles;
    }
    outline.pieces.push_back(std::move(fractions));
}

/// The corners of a rectangle, with those of its neighbours that lie on its edges. Where neighbours share a stretch of
/// edge, both then have its ends as corners, so that the driver fills each pixel along it once: with one end of it in
/// the middle of an edge, rounding could leave a pixel out or fill it twice.
std::vector<Vec2> withNeighbours(const Rect& rectangle, std::span<const Rect> neighbours) {
    const Quad own = cornersOf(rectangle);
    std::vector<Vec2> corners(own.begin(), own.end());
    const auto isOnEdge = [&](Vec2 point) {
        const bool acrossX = point.x > rectangle.min.x && point.x < rectangle.max.x;
        const bool acrossY = point.y > rectangle.min.y && point.y < rectangle.max.y;
        return (acrossX && (point.y == rectangle.min.y || point.y == rectangle.max.y)) ||
               (acrossY && (point.x == rectangle.min.x || point.x == rectangle.max.x));
    };
    for (const Rect& neighbour : neighbours)
        for (const Vec2 corner : cornersOf(neighbour))
            if (isOnEdge(corner) && std::ranges::find(corners, corner) == corners.end()) corners.push_back(corner);
    // All lie on the rectangle's edges, so that their order around its middle is their order along them.
    const Vec2 middle = rectangle.centre();
    std::ranges::sort(corners, {}, [&](Vec2 corner) { return std::atan2(corner.y - middle.y, corner.x - middle.x); });
    return corners;
}

}  // namespace

std::span<const SpriteOutline> SpriteData::outlines() const {
    if (knownOutlines) return *knownOutlines;
    const auto parts = visibleParts();
    if (!knownParts || parts.size() != 1) return {};

    const Vec2 pixelsPerFraction = uv.size() * Vec2(texture->width(), texture->height());
    const auto ofRectangles = [&](std::span<const Rect> rectangles) {
        SpriteOutline outline;
        for (const Rect& rectangle : rectangles) {
            std::vector<Vec2> corners = withNeighbours(rectangle, rectangles);
            std::vector<Vec2> inPixels;
            for (const Vec2 corner : corners) inPixels.push_back(corner * pixelsPerFraction);
            measure(outline, std::move(corners), inPixels);
        }
        return outline;
    };

    std::vector<SpriteOutline> outlines{ofRectangles(parts)};
    for (const int most : cornerCounts)
        if (auto convex = texture->outline(uv, most); convex && convex->pixels.size() >= 3) {
            SpriteOutline& outline = outlines.emplace_back();
            measure(outline, std::move(convex->fractions), convex->pixels);
        }
    for (const bool ofRows : {true, false})
        if (const auto bands = texture->bands(uv, mostBands, ofRows); bands && bands->size() > 1)
            outlines.push_back(ofRectangles(*bands));
    return *(knownOutlines = std::move(outlines));
}

const Sprite& Sprite::white() {
    static const Sprite sprite({.name = "white", .texture = Texture::white()});
    return sprite;
}

void Sprite::throwEmpty() {
    throw std::logic_error("An empty sprite was used");
}

Sprite loadSprite(std::string_view name) {
    const auto& sprites = SpriteLibrary::current().atlasSprites();
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    SpriteLibrary::current().reportMissing(name);
    return {};
}

bool hasSprite(std::string_view name) {
    return SpriteLibrary::current().atlasSprites().contains(name);
}

std::vector<std::string> spriteNames(std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : SpriteLibrary::current().atlasSprites())
        if (name.starts_with(prefix)) names.push_back(name);
    return names;
}

Sprite loadPicture(std::string_view path, float pixelsPerUnit) {
    return SpriteLibrary::current().picture(path, pixelsPerUnit);
}

std::function<std::shared_ptr<const void>()> preloadPicture(std::string path) {
    return [path = std::move(path)]() -> std::shared_ptr<const void> {
        if (!Graphics::exists()) return nullptr;
        auto texture = SpriteLibrary::current().texture(path);
        Graphics::current().prepare(*texture);
        return texture;
    };
}

std::function<std::shared_ptr<const void>()> preloadSprites(const std::string& group) {
    return [prefix = group + '/']() -> std::shared_ptr<const void> {
        if (Graphics::exists())
            for (const auto& name : spriteNames(prefix)) Graphics::current().prepare(*loadSprite(name)->texture);
        return nullptr;
    };
}

}  // namespace ember
