#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace ember {

class Texture;

/// The edges of a sliced sprite that keep their size when it is stretched.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// Convex polygons that do not overlap and hold all that is not clear of a sprite, and what it takes to fill them
/// without a graphics card.
struct SpriteOutline {
    /// Each with its corners in order, in fractions of the size.
    std::vector<std::vector<Vec2>> pieces;
    /// In pixels of the texture: the area, and the length of the edges of every triangle of it, shared ones twice.
    float area = 0;
    float edges = 0;
    int triangles = 0;
};

/// A named part of a texture. Its lengths are in units: the world's, or the interface's.
struct SpriteData {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv = Rect::unit();
    Vec2 size{1};
    /// The point that lies on the object, as a fraction of the size from the lower left.
    Vec2 pivot{0.5f};
    SpriteBorder border;
    /// The memory of `visibleParts` and `outlines`.
    mutable std::optional<std::vector<Rect>> knownParts;
    mutable std::optional<std::vector<SpriteOutline>> knownOutlines;

    /// What the sprite covers around its pivot.
    Rect bounds() const { return Rect::at(-pivot * size, size); }
    /// All that needs drawing, in fractions of the size.
    std::span<const Rect> visibleParts() const;
    /// Ways to draw a sprite of one visible part, the first of them that part's rectangle, then convex outlines of 4 to
    /// 8 corners and bands of its rows and of its columns. None until the texture's pixels are known, or when it has
    /// several parts.
    std::span<const SpriteOutline> outlines() const;
};

/// A cheap handle that keeps a sprite and its texture alive. A default one tests false, and looking into it throws.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(SpriteData data) : data_(std::make_shared<const SpriteData>(std::move(data))) {}

    /// Solid white, one unit square.
    static const Sprite& white();

    explicit operator bool() const { return data_ != nullptr; }
    const SpriteData* operator->() const {
        if (!data_) [[unlikely]]
            throwEmpty();
        return data_.get();
    }

    bool operator==(const Sprite&) const = default;

private:
    friend class SpriteLibrary;

    [[noreturn]] static void throwEmpty();

    std::shared_ptr<const SpriteData> data_;
};

/// A sprite of the baked atlases, such as "towers/lazer_3". An unknown name is logged and gives an empty sprite.
Sprite loadSprite(std::string_view name);
bool hasSprite(std::string_view name);
/// The names that begin with `prefix`, sorted.
std::vector<std::string> spriteNames(std::string_view prefix = {});

/// A picture file of its own as a sprite, named by its resource path. Its memory is freed with its last sprite.
Sprite loadPicture(std::string_view path, float pixelsPerUnit = 1);

// Pieces for `SceneRecipe::preloads`, which spare a scene's first frame the decoding. They cost a headless game
// nothing.

std::function<std::shared_ptr<const void>()> preloadPicture(std::string path);
/// Prepares the atlas pages of a group of sprites, such as "towers".
std::function<std::shared_ptr<const void>()> preloadSprites(const std::string& group);

}  // namespace ember
