/*
 * Turns a list of source pictures into one texture and a record for each sprite. `rebuild` trims
 * and pads the pictures, tries ever larger sizes until `arrange` finds a place for each, then
 * copies the pixels and has `describe` restate pivot and border for the part that was kept.
 * Pictures, places and sprites all share the index of their source.
 */
#include "tools/atlas/sp_atlas.h"

#include <algorithm>
#include <numeric>

#include "tools/atlas/sp_packer.h"

namespace ember {
namespace {

/// A place for each picture, or nothing when they do not all fit.
std::optional<std::vector<PixelRect>> arrange(const std::vector<SpPixels>& pictures, int width, int height) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Ties keep the order of the sources, so the same input gives the same layout.
    std::ranges::stable_sort(order, std::greater{},
                             [&](std::size_t i) { return std::max(pictures[i].width(), pictures[i].height()); });

    SpPacker packer({0, 0, width, height});
    std::vector<PixelRect> places(pictures.size());
    for (const std::size_t i : order) {
        const auto place = packer.take(pictures[i].width(), pictures[i].height());
        if (!place) return std::nullopt;
        places[i] = *place;
    }
    return places;
}

SpAtlas::PackedSprite describe(const SpSource& source, PixelRect place) {
    const SpPixels& whole = source.pixels;
    const PixelRect kept = source.trim ? whole.visibleArea() : PixelRect{0, 0, whole.width(), whole.height()};
    // Rows count down from the top but pivots and borders count up from the bottom: this holds
    // what was cut at the left and bottom, the next at the right and top.
    const Vec2 cutBefore(kept.left, whole.height() - kept.top - kept.height);
    const Vec2 cutAfter(whole.width() - kept.left - kept.width, kept.top);

    const Vec2 wholePivot = source.useCustomPivot ? source.customPivot : Vec2(0.5f);
    // A picture 100 wide with 20 cut off on the left and 40 kept has its middle at 50 - 20 = 30,
    // which becomes 0.75 of the kept width.
    const Vec2 pivot = wholePivot * Vec2(whole.width(), whole.height()) - cutBefore;
    const SpriteBorder border = source.customBorder.value_or(SpriteBorder{});
    // A border of 10 with 4 pixels cut away keeps 6; one that lies wholly in the cut part becomes
    // 0.
    const Vec2 before = glm::max(Vec2(border.left, border.bottom) - cutBefore, 0.0f);
    const Vec2 after = glm::max(Vec2(border.right, border.top) - cutAfter, 0.0f);
    return {source.identifier,
            {place.left + source.padSize, place.top + source.padSize, kept.width, kept.height},
            {SpHelper::Divide(pivot.x, kept.width), SpHelper::Divide(pivot.y, kept.height)},
            {before.x, before.y, after.x, after.y}};
}

}  // namespace

// The reference holds only until `sources` grows again.
SpSource& SpAtlas::add(std::string identifier, SpPixels pixels) {
    return sources.emplace_back(SpSource{.identifier = std::move(identifier),
                                         .trim = defaultTrim,
                                         .padSize = defaultPadSize,
                                         .padStyle = defaultPadStyle,
                                         .pixels = std::move(pixels)});
}

void SpAtlas::rebuild() {
    std::vector<SpPixels> pictures;
    pictures.reserve(sources.size());
    for (const SpSource& source : sources)
        pictures.push_back(
            (source.trim ? source.pixels.trimmed() : source.pixels).padded(source.padSize, source.padStyle));

    width = height = 1;
    std::optional<std::vector<PixelRect>> places;
    while (!(places = arrange(pictures, width, height))) {
        // Width doubles first (1x1, 2x1, 2x2, 4x2), so height is never ahead and reaches the limit
        // last: checking it covers both.
        if (height == largestSide) throw std::length_error("The sprites fit no atlas");
        (height < width ? height : width) *= 2;
        if (forceSquare) height = width;
    }

    texture = Bitmap(width, height);
    sprites.clear();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const PixelRect place = (*places)[i];
        for (int row = 0; row < place.height; ++row)
            for (int x = 0; x < place.width; ++x) texture.at(place.left + x, place.top + row) = pictures[i].at(x, row);
        sprites.push_back(describe(sources[i], place));
        sources[i].flag = SpSource::Flag::None;
        sources[i].dirty = false;
    }
}

}  // namespace ember
