#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

/// log2 as the driver without a graphics card takes it when it chooses a copy: exact at powers of two and straight in
/// between.
float roughLog2(float x) {
    int exponent = 0;
    const float mantissa = std::frexp(x, &exponent);
    return static_cast<float>(exponent - 1) + (2 * mantissa - 1);
}

/// The copy of `texture` to sample for a triangle, chosen by the rule of the driver without a graphics card for each
/// block of pixels: from the length of the texture's pixels that a step of one pixel across or up the window spans, the
/// longer of the two. A triangle maps the texture in one way across all its pixels, so that choosing once for it gives
/// what the driver chooses for each of its blocks.
std::uint8_t copyFor(const Texture& texture, const Vertex& first, const Vertex& second, const Vertex& third) {
    const Vec2 a = second.position - first.position, b = third.position - first.position;
    const float area = a.x * b.y - b.x * a.y;
    if (!(std::abs(area) > 0)) return 0;
    // The device samples no further than the texture's edges.
    const auto uvOf = [](const Vertex& corner) { return glm::clamp(corner.uv, 0.0f, 1.0f); };
    const Vec2 texels(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
    const Vec2 alongA = (uvOf(second) - uvOf(first)) * texels, alongB = (uvOf(third) - uvOf(first)) * texels;
    const Vec2 perX = (alongA * b.y - alongB * a.y) / area, perY = (alongB * a.x - alongA * b.x) / area;
    const float spannedSquared = std::max(dot(perX, perX), dot(perY, perY));
    if (!(spannedSquared > 0) || !std::isfinite(spannedSquared)) return 0;
    const float level = roughLog2(spannedSquared) / 2 - Texture::sharpness;
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::floor(level + 0.5f)), 0, Texture::smallerCopies));
}

}  // namespace

void DrawList::begin(Vec2 screenSize, Color background) {
    background_ = background;
    clips_.assign(1, Rect{{0, 0}, screenSize});
    for (Batch& batch : batches_) {
        batch.texture.reset();
        batch.indices.clear();
    }
    batchCount_ = 0;
    topBatch_.assign(gridSize * gridSize, 0);
    vertices_.clear();
}

void DrawList::addQuad(const Texture& texture, const Quad& corners, const Rect& uv, Tint tint) {
    const Quad uvs = cornersOf(uv);
    const Vertex vertices[] = {
        {corners[0], uvs[0], tint}, {corners[1], uvs[1], tint}, {corners[2], uvs[2], tint}, {corners[3], uvs[3], tint}};
    addPolygon(texture, vertices);
}

void DrawList::addSprite(const Sprite& sprite, const Rect& area, const Placement& space, Tint tint) {
    if (cutting == Cutting::Whole) return addQuad(*sprite->texture, cornersOf(area, space), sprite->uv, tint);

    if (const SpriteOutline* outline = cheapestOutline(sprite, area, space)) {
        for (const std::vector<Vec2>& piece : outline->pieces) {
            std::array<Vertex, 8> corners;
            for (std::size_t i = 0; i < piece.size(); ++i)
                corners.at(i) = {space.point(area.pointAt(piece[i])), sprite->uv.pointAt(piece[i]), tint};
            addPolygon(*sprite->texture, std::span(corners).first(piece.size()));
        }
        return;
    }
    for (const Rect& part : sprite->visibleParts())
        addQuad(*sprite->texture, cornersOf(area.partAt(part), space), sprite->uv.partAt(part), tint);
}

const SpriteOutline* DrawList::cheapestOutline(const Sprite& sprite, const Rect& area, const Placement& space) {
    // Without a graphics card the driver fills each triangle in blocks of 4 by 4 pixels, every block that it touches
    // whole, so that a triangle costs its area, the blocks along its edges (on average 2.5 pixels for each pixel of
    // edge) and a block for its corners and set-up; an edge between two triangles is filled twice. A small sprite is
    // thus cheapest as its rectangle, a large one as a polygon that leaves out its clear corners. A sprite that stands
    // straight keeps its rectangle, whose edges run along the blocks.
    constexpr float blockEdge = 2.5f, setUp = 20;
    if (space.x.y == 0 && space.y.x == 0) return nullptr;
    const auto outlines = sprite->outlines();
    if (outlines.size() < 2) return nullptr;

    const Vec2 pixelsPerFraction = sprite->uv.size() * Vec2(sprite->texture->width(), sprite->texture->height());
    const float shownArea = std::abs(space.x.x * space.y.y - space.x.y * space.y.x) * area.width() * area.height();
    const float scale = std::sqrt(shownArea / (pixelsPerFraction.x * pixelsPerFraction.y));
    const auto cost = [&](const SpriteOutline& outline) {
        return scale * scale * outline.area + blockEdge * scale * outline.edges +
               setUp * static_cast<float>(outline.triangles);
    };
    const auto cheapest = std::ranges::min_element(outlines, {}, cost);
    return cheapest == outlines.begin() ? nullptr : &*cheapest;
}

void DrawList::addPolygon(const Texture& texture, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;

    Rect bounds{corners[0].position, corners[0].position};
    bool visible = false;
    bool opaque = texture.isOpaque();
    for (const Vertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
        visible |= !corner.tint.isInvisible();
        opaque &= corner.tint.a == 255;
    }
    const Rect seen = bounds.intersection(clip());
    if (!visible || seen.width() <= 0 || seen.height() <= 0) return;

    auto& indices = batchFor(texture, opaque, seen).indices;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const auto copyOf = [&](std::size_t i) {
        return texture.isDynamic() ? std::uint8_t{0} : copyFor(texture, corners[0], corners[i - 1], corners[i]);
    };
    // Mostly a shape maps the texture in one way, and all its triangles sample the same copy; one that does not, such
    // as a bend of a line, is drawn as triangles of their own, each with its copy.
    const std::uint8_t copy = copyOf(2);
    bool oneCopy = true;
    for (std::size_t i = 3; i < corners.size() && oneCopy; ++i) oneCopy = copyOf(i) == copy;
    if (oneCopy) {
        for (std::uint32_t i = 2; i < corners.size(); ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
        for (Vertex corner : corners) {
            corner.copy = copy;
            vertices_.push_back(corner);
        }
        return;
    }
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const auto at = static_cast<std::uint32_t>(vertices_.size());
        indices.insert(indices.end(), {at, at + 1, at + 2});
        for (Vertex corner : {corners[0], corners[i - 1], corners[i]}) {
            corner.copy = copyOf(i);
            vertices_.push_back(corner);
        }
    }
}

DrawList::Batch& DrawList::batchFor(const Texture& texture, bool opaque, const Rect& area) {
    const auto cellAt = [&](Vec2 pixel) {
        return glm::min(glm::ivec2(pixel / screenSize() * float{gridSize}), gridSize - 1);
    };
    const glm::ivec2 low = cellAt(area.min), high = cellAt(area.max);
    const auto cellsIn = [&](int row) {
        return std::span(topBatch_).subspan(row * gridSize + low.x, high.x - low.x + 1);
    };

    std::uint32_t earliest = 0;
    for (int row = low.y; row <= high.y; ++row) earliest = std::max(earliest, std::ranges::max(cellsIn(row)));
    const std::size_t batch = findOrAddBatch(texture, opaque, earliest);
    for (int row = low.y; row <= high.y; ++row) std::ranges::fill(cellsIn(row), batch);
    return batches_[batch];
}

std::size_t DrawList::findOrAddBatch(const Texture& texture, bool opaque, std::size_t earliest) {
    for (std::size_t i = earliest; i < batchCount_; ++i)
        if (batches_[i].texture.get() == &texture && batches_[i].opaque == opaque && batches_[i].clip == clip())
            return i;

    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_];
    batch.texture = texture.shared_from_this();
    batch.clip = clip();
    batch.opaque = opaque;
    return batchCount_++;
}

bool DrawnFrame::shows(const DrawList& list) const {
    const auto batches = list.batches();
    if (!known_ || batches.size() != batches_.size() || list.screenSize() != screenSize_ ||
        list.background() != background_ || !std::ranges::equal(list.vertices(), vertices_))
        return false;
    auto indices = indices_.begin();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& now = batches[i];
        const Batch& then = batches_[i];
        // A texture at the same address may be another one, and a dynamic one may have new pixels.
        if (now.texture.get() != then.texture || then.alive.expired() || now.texture->hasChanges() ||
            now.clip != then.clip || now.opaque != then.opaque ||
            !std::equal(now.indices.begin(), now.indices.end(), indices, indices_.begin() + then.indexEnd))
            return false;
        indices = indices_.begin() + then.indexEnd;
    }
    return true;
}

void DrawnFrame::remember(const DrawList& list) {
    known_ = true;
    screenSize_ = list.screenSize();
    background_ = list.background();
    vertices_.assign(list.vertices().begin(), list.vertices().end());
    batches_.clear();
    indices_.clear();
    for (const DrawList::Batch& batch : list.batches()) {
        indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
        batches_.push_back({batch.texture.get(), batch.texture, batch.clip, batch.opaque, indices_.size()});
    }
}

}  // namespace ember
