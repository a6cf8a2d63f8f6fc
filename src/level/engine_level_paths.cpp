/*
 * Marks the lanes of the roads with sprites that point along the way, and hides these once the
 * first wave is no longer ahead. Each path type has its own list of markers, which serves for
 * spacing, showing and destroying them alike. DrawCursor stands apart: it starts a separate cursor
 * object on one road.
 */
#include "core/data_level.h"
#include "core/managers.h"
#include "core/running_waits.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "level/paths/draw_cursor_path.h"
#include "level/paths/path_level.h"

namespace ember {
namespace {

/// The markers of one kind of road.
struct Markers {
    const Template& recipe;
    std::vector<Ref<Object>>& placed;
    /// No two lie closer, so that lanes side by side do not pile theirs up.
    float spacing;
};

Markers markersFor(PATH_TYPE kind, EngineLevel& level) {
    switch (kind) {
        case PATH_TYPE::AIR: return {level.SpritePathAirTemplate, level.PathListAir, 2};
        case PATH_TYPE::SEA: return {level.SpritePathSeaTemplate, level.PathListSea, 3};
        default: return {level.SpritePathGroundTemplate, level.PathListGround, 2};
    }
}

void markLane(const PathLevel& road, int lane, const Markers& markers) {
    constexpr float lengthPerMarker = 5;
    // One marker for each full 5 units: a length of 23 gives 4, at the fractions 0, 0.25, 0.5 and
    // 0.75, so none sits on the very end. Below 5 the count is 0 and the loop with its division
    // does not run.
    const int count = truncateToInt(road.DistanceLength.front() / lengthPerMarker);
    Vec2 previous = road.GetPoint(0, lane);
    for (int i = 0; i < count; ++i) {
        const Vec2 point = road.GetPoint(static_cast<float>(i) / static_cast<float>(count), lane);
        // Compares with all markers of this kind so far, those of other roads included, so where
        // lanes run close the one handled first keeps its markers.
        if (!EngineLevel::isFoundCollisionPath(markers.placed, point, markers.spacing))
            markers.placed.emplace_back(instantiate(markers.recipe, point, headingOf(normalized(point - previous))));
        // Moves on even if the marker was left out, so that the next heading covers just the last
        // stretch.
        previous = point;
    }
}

}  // namespace

Routine EngineLevel::InitDrawPathUnitEnemy() {
    for (const auto& [name, road] : Managers::dataLevel->DictionaryPathLevel)
        for (int lane = 0; lane < road->points2DCount; ++lane) markLane(*road, lane, markersFor(road->PathType, *this));

    // The markers are only hidden and stay in their lists, so they can be shown again without
    // being built anew.
    co_await runningUntil([this] { return !isFirstWave; });
    ShowPathUnitEnemy(false);
}

bool EngineLevel::isFoundCollisionPath(const std::vector<Ref<Object>>& vl, Vec2 targetPoint, float deltaPos) {
    return std::ranges::any_of(
        vl, [&](const auto& marker) { return distance(marker->position(), targetPoint) < deltaPos; });
}

void EngineLevel::ShowPathUnitEnemy(bool isShow) {
    for (const auto* markers : {&PathListGround, &PathListAir, &PathListSea})
        for (const auto& marker : *markers) marker->setActive(isShow);
}

void EngineLevel::ClearPathUnitEnemy() {
    // The exchange empties the list before the loop starts on the old contents, so no list is left
    // holding a destroyed object.
    for (auto* markers : {&PathListGround, &PathListAir, &PathListSea})
        for (const auto& marker : std::exchange(*markers, {})) marker->destroy();
}

void EngineLevel::DrawCursor(const PathLevel* pathLevel) {
    instantiate(DrawCursorPathTemplate, *TransformCursorPathParent).get<DrawCursorPath>().Init(pathLevel);
}

}  // namespace ember
