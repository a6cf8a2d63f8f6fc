#include "engine/render/sprite.h"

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

SpriteOutline measured(std::vector<Vec2> corners, std::span<const Vec2> pixels) {
    SpriteOutline outline{.corners = std::move(corners)};
    for (std::size_t i = 2; i < pixels.size(); ++i) {
        const Vec2 a = pixels[0], b = pixels[i - 1], c = pixels[i];
        outline.area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        outline.edges += length(b - a) + length(c - b) + length(a - c);
    }
    return outline;
}

}  // namespace

std::span<const SpriteOutline> SpriteData::outlines() const {
    if (knownOutlines) return *knownOutlines;
    const auto parts = visibleParts();
    if (!knownParts || parts.size() != 1) return {};

    std::vector<SpriteOutline> outlines;
    const Vec2 pixelsPerFraction = uv.size() * Vec2(texture->width(), texture->height());
    const Quad rectangle = cornersOf(parts.front());
    std::vector<Vec2> inPixels;
    for (const Vec2 corner : rectangle) inPixels.push_back(corner * pixelsPerFraction);
    outlines.push_back(measured({rectangle.begin(), rectangle.end()}, inPixels));
    for (const int most : cornerCounts)
        if (auto outline = texture->outline(uv, most); outline && outline->pixels.size() >= 3)
            outlines.push_back(measured(std::move(outline->fractions), outline->pixels));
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
