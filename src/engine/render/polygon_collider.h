#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

/// Closed outlines in the object's own space. Nothing collides with them: they are shapes for the designer's tools,
/// shown as gizmos while their object is selected.
class PolygonCollider : public Component {
public:
    std::vector<std::vector<Vec2>> paths;

    std::size_t totalPointCount() const;

    void onDraw() override;
};

}  // namespace ember
