#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

/// Cuts a simple polygon of either winding into triangles, as triples of indices into `outline`, by clipping ears.
std::vector<int> triangulate(std::span<const Vec2> outline);

/// When its scene starts, fills the single outline of its object's polygon collider and gives the result to the
/// object's mesh filter.
class CreateMeshFromPC2D : public Component {
public:
    void onStart() override;
};

}  // namespace ember
