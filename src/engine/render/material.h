#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace ember {

/// A look that renderers share: changing it changes them all.
struct Material {
    /// The picture on a line, trail or mesh; white when empty. Sprite renderers and particles bring their own.
    Sprite sprite;
    /// Multiplies the renderer's own colours.
    Color color;
    /// Slides the picture, in multiples of its size: around and around along a line, and bodily for a sprite.
    Vec2 textureOffset{0};
    /// From 0, which covers what lies under it, to 1, which only adds light.
    float additive = 0;

    const Sprite& spriteOrWhite() const { return sprite ? sprite : Sprite::white(); }
};

inline std::shared_ptr<Material> makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace ember
