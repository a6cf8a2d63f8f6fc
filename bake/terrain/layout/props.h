#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "terrain/layout/raster.h"

namespace ember {

/// A place and a turn: the frame in which a prop's solids are given.
struct Pose {
    vec2 at{};
    vec2 forward{1, 0};

    vec2 turn(vec2 local) const { return forward * local.x + leftOf(forward) * local.y; }
    vec2 toWorld(vec2 local) const { return at + turn(local); }
    vec2 toLocal(vec2 world) const { return {glm::dot(world - at, forward), glm::dot(world - at, leftOf(forward))}; }
};

/// The first four are rectangles seen from above, the others ellipses.
enum class Shape { box, gable, hip, vault, disc, dome, cone, ring, rock, crater };
enum class Finish { plain, tiles, ribs, planks, stone, rust, furrows, stripes, glow };

/// One simple body. The painter lights it and casts its shadow from its heights.
struct Solid {
    Shape shape = Shape::box;
    Pose pose;
    vec2 size{1};
    float eaves = 0;  ///< height of its rim above the ground
    float top = 0;    ///< height of its highest point; 0 for what is only painted on the ground
    vec3 colour{};
    Finish finish = Finish::plain;

    /// Signed distance from its outline; negative inside.
    float distance(vec2 point) const;
    Bounds bounds() const { return Bounds::around(pose.at, glm::length(size) / 2 + 0.3f); }
    bool blocksTowers() const { return top > 0 && shape != Shape::crater; }
};

constexpr vec3 rgb(unsigned hex) {
    return vec3(hex >> 16, hex >> 8 & 0xff, hex & 0xff) / 255.f;
}

/// The buildings and other things that a level can place, as assets/levels/props.txt describes them.
class PropCatalogue {
public:
    explicit PropCatalogue(std::string_view text);

    /// The prop's solids, moved to `pose`.
    std::vector<Solid> place(const std::string& name, const Pose& pose) const;

private:
    std::map<std::string, std::vector<Solid>> props_;
};

/// Reads "x,y".
vec2 parsePoint(std::string_view word);

/// Reads "x,y" or "x,y@degrees".
Pose parsePose(std::string_view word);

}  // namespace ember
