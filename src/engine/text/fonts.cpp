#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <array>

#include "engine/base/log.h"
#include "engine/storage/resources.h"

namespace ember {
namespace {

/// Per weight, in the order in which they are asked for a character.
constexpr const char* fontFiles[2][2] = {{"fonts/Play-Regular.ttf", "fonts/NotoSansArabic-Regular.ttf"},
                                         {"fonts/Play-Bold.ttf", "fonts/NotoSansArabic-Bold.ttf"}};

std::uint64_t keyOf(char32_t character, Weight weight, int variant = 0) {
    return character | static_cast<std::uint64_t>(weight) << 32 | static_cast<std::uint64_t>(variant) << 33;
}

/// The glyph in white, with a clear margin that keeps its neighbours in the atlas from bleeding in.
Bitmap withMargin(const FT_Bitmap& coverage) {
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    Bitmap picture(width + 2, height + 2, {255, 255, 255, 0});
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) picture.at(x + 1, row + 1).a = coverage.buffer[row * coverage.pitch + x];
    return picture;
}

}  // namespace

struct Fonts::Faces {
    Faces() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened)) throw std::runtime_error("FreeType cannot start");
        library.reset(opened);
        // A face that cannot be read is named here, once, and the others stand in for it.
        for (int weight = 0; weight < 2; ++weight)
            for (int rank = 0; rank < 2; ++rank)
                if (const auto file = resources().path(fontFiles[weight][rank]);
                    FT_New_Face(opened, file.c_str(), 0, &byWeight[weight][rank])) {
                    byWeight[weight][rank] = nullptr;
                    logError("Cannot read the font {}: other fonts show its letters, where they have them",
                             file.string());
                }
    }

    /// The first face that has the character. Where none has, the main face shows its sign for that. None where no
    /// face could be read.
    FT_Face faceFor(char32_t character, Weight weight) const {
        const auto [main, fallBack] = byWeight[static_cast<int>(weight)];
        const auto [otherMain, otherFallBack] = byWeight[1 - static_cast<int>(weight)];
        for (const FT_Face face : {main, fallBack, otherMain, otherFallBack})
            if (face && FT_Get_Char_Index(face, character)) return face;
        for (const FT_Face face : {main, otherMain, fallBack, otherFallBack})
            if (face) return face;
        return nullptr;
    }

    /// Owns the faces.
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library{nullptr, FT_Done_FreeType};
    std::array<std::array<FT_Face, 2>, 2> byWeight{};
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

Fonts::Faces& Fonts::faces() {
    if (!faces_) faces_ = std::make_unique<Faces>();
    return *faces_;
}

bool Fonts::has(char32_t character) {
    const auto isIn = [&](Weight weight) {
        const FT_Face face = faces().faceFor(character, weight);
        return face && FT_Get_Char_Index(face, character);
    };
    return isIn(Weight::Regular) && isIn(Weight::Bold);
}

float Fonts::advance(char32_t character, Weight weight) {
    const std::uint64_t key = keyOf(character, weight);
    if (const auto known = advances_.find(key); known != advances_.end()) return known->second;

    const FT_Face face = faces().faceFor(character, weight);
    if (!face) return advances_[key] = 0;
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    return advances_[key] = static_cast<float>(units) / face->units_per_EM;
}

const Fonts::Glyph& Fonts::glyph(char32_t character, Weight weight, int pixelSize, int quarters) {
    const std::uint64_t key = keyOf(character, weight, pixelSize * 4 + quarters);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    const FT_Face face = faces().faceFor(character, weight);
    if (!face) return glyphs_[key] = place(withMargin(FT_Bitmap{}), {-1, 1});
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    FT_Vector shift{quarters * 16, 0};
    FT_Set_Transform(face, nullptr, &shift);
    // Light hinting moves outlines only vertically, so the letters keep the widths that they were laid out with.
    const bool failed = FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
    const Glyph placed = place(withMargin(failed ? FT_Bitmap{} : face->glyph->bitmap),
                               {face->glyph->bitmap_left - 1, face->glyph->bitmap_top + 1});
    return glyphs_[key] = placed;
}

Fonts::Glyph Fonts::place(const Bitmap& picture, Vec2 topLeft) {
    if (atlas_ && shelf_.left + picture.width() > atlas_->width()) shelf_ = {.top = shelf_.top + shelf_.height};
    if (!atlas_ || shelf_.top + picture.height() > atlas_->height()) {
        // The first atlas is small, which is all that an ordinary window ever needs.
        const int side = atlas_ ? 2048 : 1024;
        atlas_ = std::make_shared<Texture>(Bitmap(side, side));
        glyphs_.clear();
        shelf_ = {};
    }

    const PixelRect slot{shelf_.left, shelf_.top, picture.width(), picture.height()};
    atlas_->update(slot.left, slot.top, picture);
    shelf_.left += slot.width;
    shelf_.height = std::max(shelf_.height, slot.height);
    return {atlas_.get(), Rect::at(topLeft - Vec2(0, slot.height), {slot.width, slot.height}), atlas_->uvOf(slot)};
}

}  // namespace ember
