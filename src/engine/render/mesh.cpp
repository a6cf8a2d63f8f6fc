/*
 * Feeds a mesh to the draw list as separate three-cornered polygons, all in one tint. The renderer
 * looks up its object's filter at each draw, so a mesh exchanged there shows the next time.
 */
#include "engine/render/mesh.h"

#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace ember {

Mesh Mesh::square() {
    return {.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
            .triangles = {0, 1, 2, 0, 2, 3},
            .uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
}

void Mesh::draw(DrawList& list, const Placement& space, const Sprite& sprite, Tint tint) const {
    const auto corner = [&](std::size_t i) {
        // A negative index becomes a huge one here, so `at` throws for it too.
        const auto index = static_cast<std::size_t>(triangles[i]);
        return Vertex{space.point(vertices.at(index)), sprite->uv.pointAt(uv.empty() ? Vec2(0.5f) : uv.at(index)),
                      tint};
    };
    // One or two indices left over at the end are ignored: 7 make two triangles. Written as `i +
    // 2` because `size() - 2` would wrap round on an empty list.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        list.addPolygon(*sprite->texture, std::array{corner(i), corner(i + 1), corner(i + 2)});
}

void MeshRenderer::draw(DrawList& list, const View& view) {
    const auto* filter = object().find<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Material& style = look();
    filter->mesh->draw(list, view.toPixels(object().placement()), style.spriteOrWhite(),
                       Tint(style.color, style.additive));
}

}  // namespace ember
