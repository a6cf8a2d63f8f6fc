#include "engine/render/draw_list.h"

namespace ember {

void DrawList::begin(Vec2 screenSize, Color background) {
    background_ = background;
    clips_.assign(1, Rect{{0, 0}, screenSize});
    batches_.clear();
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
    if (!visible || !(seen.width() > 0 && seen.height() > 0)) return;

    batchFor(texture, opaque).vertexCount += 3 * (corners.size() - 2);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        vertices_.push_back(corners[0]);
        vertices_.push_back(corners[i - 1]);
        vertices_.push_back(corners[i]);
    }
}

DrawList::Batch& DrawList::batchFor(const Texture& texture, bool opaque) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture.get() == &texture && last.opaque == opaque && last.clip == clip()) return last;
    }
    return batches_.emplace_back(Batch{texture.shared_from_this(), clip(), opaque, vertices_.size()});
}

}  // namespace ember
