#include "engine/render/draw_list.h"

#include <algorithm>

namespace ember {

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
    for (const Rect& part : sprite->visibleParts())
        addQuad(*sprite->texture, cornersOf(area.partAt(part), space), sprite->uv.partAt(part), tint);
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
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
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

}  // namespace ember
