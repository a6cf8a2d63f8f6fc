#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "tools/atlas/sp_pixels.h"

namespace ember {

namespace SpHelper {
/// 0 when `b` is 0.
constexpr float Divide(float a, float b) {
    return b != 0 ? a / b : 0;
}
}  // namespace SpHelper

/// One picture that is to go into an atlas, and how.
struct SpSource {
    enum class Flag { None, JustCreated };

    Flag flag = Flag::JustCreated;
    std::string identifier;
    /// Changed since the atlas was last built.
    bool dirty = true;
    bool trim = true;
    int padSize = 1;
    SpPadStyle padStyle = SpPadStyle::Transparent;
    bool useCustomPivot = false;
    /// As a fraction of the untrimmed picture, from its lower left.
    Vec2 customPivot{0.5f};
    /// In pixels of the untrimmed picture.
    std::optional<SpriteBorder> customBorder;
    SpPixels pixels;
};

/// A designer's atlas: pictures gathered into one texture of the smallest power-of-two size that holds them.
struct SpAtlas {
    struct PackedSprite {
        std::string identifier;
        /// Without its padding.
        PixelRect area;
        /// Both allow for what was trimmed away.
        Vec2 pivot;
        SpriteBorder border;
    };

    static constexpr int largestSide = 8192;

    std::vector<SpSource> sources;
    /// In the order of the sources.
    std::vector<PackedSprite> sprites;
    Bitmap texture;
    int width = 0, height = 0;
    bool forceSquare = false;

    // What a new source starts with.
    bool defaultTrim = true;
    int defaultPadSize = 1;
    SpPadStyle defaultPadStyle = SpPadStyle::Transparent;

    SpSource& add(std::string identifier, SpPixels pixels);
    /// Throws when the sources fit no texture.
    void rebuild();
};

}  // namespace ember
