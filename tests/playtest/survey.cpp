#include "playtest/survey.h"

#include "core/data_level.h"
#include "core/managers.h"
#include "level/paths/path_level.h"
#include "playtest/player.h"
#include "playtest/tower_figures.h"
#include "towers/engine_tower.h"

namespace ember {

Survey::Survey(const Player& player) {
    const DataLevel& map = *Managers::dataLevel;
    for (const auto& [name, path] : map.DictionaryPathLevel) {
        Road& road = roads.emplace_back(Road{name, path->PathType});
        for (float along = 0; along < path->DistanceLength.front(); ++along)
            road.points.push_back(path->GetPoint(path->fractionAt(along, 0), 0));
    }

    const float smallest = TowerFigures(EngineTower::towersByKey.front()).footprint;
    const Vec2 corner = map.MapSize / 2.0f;
    for (float y = -corner.y; y < corner.y; ++y)
        for (float x = -corner.x; x < corner.x; ++x)
            if (Managers::engineTower->canStand({x, y}, smallest) && player.canReach({x, y})) sites.emplace_back(x, y);
}

std::size_t Survey::indexOf(const std::string& road) const {
    return static_cast<std::size_t>(std::ranges::find(roads, road, &Road::name) - roads.begin());
}

}  // namespace ember
