/*
 * Turns a sprite and a rectangle into textured quads or triangles on the brush's draw list.
 * `Image::draw` fits the picture to the rectangle, cuts it by the fill amount, and passes it on as
 * one piece, as nine pieces for a bordered sprite, or as a fan for a partial radial fill.
 * Positions and texture coordinates are cut by the same fractions, so a cut image is cropped, not
 * squeezed.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace ember {
namespace {

Rect partOf(const Rect& whole, const Rect& fractions) {
    return {whole.pointAt(fractions.min), whole.pointAt(fractions.max)};
}

/// Draws as much of one stretched piece as lies within `shown`.
void drawPiece(const Brush& brush, const Texture& texture, const Rect& area, const Rect& uv, const Rect& shown) {
    const Rect cut = area.intersection(shown);
    // Also keeps an area of no width or height out of the divisions below.
    if (cut.width() <= 0 || cut.height() <= 0) return;
    const Rect fractions{(cut.min - area.min) / area.size(), (cut.max - area.min) / area.size()};
    brush.list.addQuad(texture, cornersOf(cut, brush.toPixels), partOf(uv, fractions), brush.color);
}

void drawSliced(const Brush& brush, const Sprite& sprite, float borderScale, const Rect& area, const Rect& shown) {
    const Vec2 lower{sprite->border.left, sprite->border.bottom};
    const Vec2 upper{sprite->border.right, sprite->border.top};
    // Borders that would overlap shrink until they meet.
    const Vec2 scale = glm::min(Vec2(borderScale), area.size() / glm::max(lower + upper, Vec2(1e-6f)));

    const Rect& uv = sprite->uv;
    // With borders of 20 and 20 in an area 30 wide, the scale is 0.75 and the lines fall at 0, 15,
    // 15 and 30; `drawPiece` then skips the empty middle column. The texture lines below stay at
    // the unscaled border.
    const std::array lines{area.min, area.min + lower * scale, area.max - upper * scale, area.max};
    const std::array uvLines{uv.min, uv.pointAt(lower / sprite->size), uv.pointAt(1.0f - upper / sprite->size), uv.max};
    const auto cell = [](const std::array<Vec2, 4>& grid, int column, int row) {
        return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            drawPiece(brush, *sprite->texture, cell(lines, column, row), cell(uvLines, column, row), shown);
}

/// A fan of up to eight triangles, each reaching the edge of the rectangle.
void drawRadial(const Brush& brush, const Sprite& sprite, const Rect& area, float amount) {
    const auto vertexAt = [&](Vec2 fraction) {
        return Vertex{brush.toPixels.point(area.pointAt(fraction)), sprite->uv.pointAt(fraction), brush.color};
    };
    const auto edgeAt = [&](float turns) {
        const Vec2 direction = directionOf(-360 * turns);
        // Dividing by the larger component pushes the point out to the edge: a direction of (0.6,
        // 0.8) gives the fraction (0.875, 1).
        return vertexAt(0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // Steps of an eighth put a vertex on each corner passed, so no triangle cuts one off. An
    // amount of 0.3 ends its steps at 0.125, 0.25 and 0.3.
    for (float from = 0; from < amount; from += 0.125f) {
        const std::array triangle{vertexAt(Vec2(0.5f)), edgeAt(from), edgeAt(std::min(from + 0.125f, amount))};
        brush.list.addPolygon(*sprite->texture, triangle);
    }
}

}  // namespace

void Image::draw(const Brush& brush) {
    const Sprite& picture = shownSprite() ? shownSprite() : Sprite::white();

    Rect area = brush.rect;
    if (fit != Fit::Stretch) {
        const Vec2 ratio = area.size() / picture->size;
        // For a 100 by 50 picture in a 200 by 200 rectangle the ratios are 2 and 4: `Contain`
        // makes it 200 by 100, `Cover` 400 by 200.
        const float scale = fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        area = Rect::around(area.centre(), picture->size * scale);
    }

    const float amount = fill == Fill::Whole ? 1 : clamp01(fillAmount);
    if (fill == Fill::Radial && amount < 1) return drawRadial(brush, picture, area, amount);

    const Vec2 filled = fill == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1);
    // Cropped to the rectangle before the fill is applied, so half of a `Cover` image is half of
    // what can be seen of it.
    const Rect shown = partOf(area.intersection(brush.rect), {{0, 0}, filled});
    if (picture->border == SpriteBorder{})
        drawPiece(brush, *picture->texture, area, picture->uv, shown);
    else
        drawSliced(brush, picture, borderScale, area, shown);
}

}  // namespace ember
