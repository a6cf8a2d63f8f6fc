#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/current.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace ember {

/// The game's typeface with its fall-back for Arabic script, and the atlas that their glyphs are rendered into. The
/// font files, under "fonts/" in the resources, are opened when they are first needed.
class Fonts : public Current<Fonts> {
public:
    /// A rendered glyph. `area` is in pixels from the start of its baseline.
    struct Glyph {
        const Texture* texture = nullptr;
        Rect area;
        Rect uv;
    };

    Fonts();
    ~Fonts();

    bool has(char32_t character);
    /// How far the pen moves, as a multiple of the text's size.
    float advance(char32_t character, Weight weight);
    /// Rendered so many quarters of a pixel to the right. Good until the next call.
    const Glyph& glyph(char32_t character, Weight weight, int pixelSize, int quarters);

private:
    struct Faces;

    Faces& faces();
    Glyph place(const Bitmap& picture, Vec2 topLeft);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<std::uint64_t, float> advances_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;

    /// Filled shelf by shelf from the top left. A full one is dropped with its glyphs, which come back as they are
    /// used.
    std::shared_ptr<Texture> atlas_;
    PixelRect shelf_;
};

inline Fonts& fonts() {
    return Fonts::current();
}

}  // namespace ember
