#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace ember {

struct Tint;

struct Mesh {
    std::vector<Vec3> vertices;
    /// Three indices into `vertices` for each triangle.
    std::vector<int> triangles;
    /// For each vertex its place in the sprite, from 0 to 1; may be empty.
    std::vector<Vec2> uv;

    /// A unit square about the origin.
    static Mesh square();

    /// `space` leads from the mesh's own space to pixels. Throws when a triangle names a vertex that is not there.
    void draw(DrawList& list, const Placement& space, const Sprite& sprite, Tint tint) const;
};

/// Holds the mesh of its object.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

/// Draws the mesh of its object's `MeshFilter` in its material, flattened onto the map.
class MeshRenderer : public Renderer {
public:
    void draw(DrawList& list, const View& view) override;
};

}  // namespace ember
