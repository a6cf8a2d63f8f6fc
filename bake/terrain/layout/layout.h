#pragma once

#include <filesystem>

#include "terrain/layout/level_plan.h"

namespace ember {

/// Everything on a level's map, worked out from its plan. The pictures and the build grid are both made from this, so
/// they cannot disagree. The fields are signed distances in world units, negative inside.
struct Layout {
    static constexpr float cellsPerUnit = 16;  ///< of the build grid
    static constexpr float cliffWidth = 1.9f;  ///< from a plateau's foot to its rim

    /// Rejects a plan whose roads run through something or do not lead to a base.
    Layout(LevelPlan plan, const PropCatalogue& catalogue);

    LevelPlan plan;
    vec2 noiseOrigin;  ///< added to a place before noise is looked up, so that no two levels share their patterns

    Field road;
    Field traffic;  ///< ground roads and boat lanes
    Field water;
    Field plateau;
    Field crag;
    Field obstacle;  ///< buildings, and the boulders
    Field canopy;

    std::vector<Solid> solids;
    std::vector<Patch> rocks;
    std::vector<Patch> trees;

    /// Signed distance from cliff faces and crags.
    float cliff(vec2 point) const;

    /// Signed distance from the nearest thing that no tower may stand on: positive on building ground.
    float clearance(vec2 point) const;

    /// The parts of the map that the tree and water layers cover, in whole units; empty when there is none.
    Bounds treeBounds() const;
    Bounds waterBounds() const;
};

/// Lays out the level whose sources are in `folder`; the props are read from the folder above.
Layout loadLayout(const std::filesystem::path& folder);

}  // namespace ember
