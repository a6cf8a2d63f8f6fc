#include "tools/create_mesh_from_pc2d.h"

#include <algorithm>
#include <numeric>

#include "engine/render/mesh.h"
#include "engine/render/polygon_collider.h"
#include "engine/scene/object.h"

namespace ember {
namespace {

/// Twice the area of the triangle; positive when its corners run counter-clockwise.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool isClockwise(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += turn(outline[0], outline[i - 1], outline[i]);
    return area < 0;
}

/// A convex corner whose triangle holds none of the other corners that are left.
bool isEar(std::span<const Vec2> outline, std::span<const int> corners, const std::array<int, 3>& triangle) {
    const Vec2 a = outline[triangle[0]], b = outline[triangle[1]], c = outline[triangle[2]];
    return turn(a, b, c) > 0 && std::ranges::none_of(corners, [&](int corner) {
               const Vec2 p = outline[corner];
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
           });
}

}  // namespace

std::vector<int> triangulate(std::span<const Vec2> outline) {
    std::vector<int> corners(outline.size());
    std::iota(corners.begin(), corners.end(), 0);
    if (isClockwise(outline)) std::ranges::reverse(corners);

    // A whole round without an ear ends it: what is left then has no area, or crosses itself.
    std::vector<int> triangles;
    for (std::size_t tried = 0; corners.size() >= 3 && tried < corners.size();) {
        const std::array triangle{corners[0], corners[1], corners[2]};
        if (isEar(outline, corners, triangle)) {
            triangles.insert(triangles.end(), triangle.begin(), triangle.end());
            corners.erase(corners.begin() + 1);
            tried = 0;
        } else {
            std::ranges::rotate(corners, corners.begin() + 1);
            ++tried;
        }
    }
    return triangles;
}

void CreateMeshFromPC2D::onStart() {
    const auto& collider = object().get<PolygonCollider>();
    const std::vector<Vec2>& outline = collider.paths.at(0);
    if (collider.totalPointCount() > outline.size()) throw std::invalid_argument("The collider has several outlines");

    auto mesh = std::make_shared<Mesh>();
    for (const Vec2 point : outline) mesh->vertices.emplace_back(point, 0);
    mesh->triangles = triangulate(outline);
    object().get<MeshFilter>().mesh = std::move(mesh);
}

}  // namespace ember
