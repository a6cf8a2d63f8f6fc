/*
 * Fills an opened level with towers and enemies and steps it frame by frame to a busy state.
 * Towers go first, on a grid of sites ranked by distance to the roads, then enemies are dealt out
 * over the same roads. Both steps read the roads from the global Managers::dataLevel, so a level
 * has to be open before either runs. Nothing here calls rewind: a caller that runs on after the
 * opening frames does so itself.
 */
#include "support/crowded_battle.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "support/fighting.h"
#include "support/test_game.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

constexpr int stage = 3;
constexpr float frameSeconds = 1.0f / 60;
/// Wide enough for the largest tower at its last stage, so that towers stand where a player could put them.
constexpr float footprint = 1.7f;
/// How far from the middle of the road an enemy walks.
constexpr float spread = 1;

// Measures to sampled points, about 200 per lane, so the result is close to the true distance but
// not exact. With no roads it stays at the largest float.
float distanceToRoads(Vec2 point) {
    float distance = std::numeric_limits<float>::max();
    for (const Ref<PathLevel>& road : Managers::dataLevel->ListPathLevel)
        for (int lane = 0; lane < road->points2DCount; ++lane)
            for (float t = 0; t <= 1; t += 0.005f)
                distance = std::min(distance, length(road->GetPoint(t, lane) - point));
    return distance;
}

}  // namespace

void turnAllEffectsOn(DataManager& data) {
    UserDataList& options = data.UserData;
    options.EnableExplosion = options.EnableSmoke = options.EnableLeaves = options.EnableWater = true;
    options.Enable60FPS = true;
    options.MusicVolume = options.SoundVolume = 0;
}

void buildTowersByTheRoads(TestGame& game, int count) {
    const Camera& camera = *game.level().CameraMain;
    const Vec2 centre = camera.object().position();
    // Taking the footprint off both half extents keeps sites away from the view's edge: a half
    // view of 8 by 5 leaves 6.3 by 3.3.
    const Vec2 halfView = Vec2(camera.orthographicSize * camera.aspect(), camera.orthographicSize) - footprint;

    std::vector<std::pair<float, Vec2>> sites;
    for (float x = centre.x - halfView.x; x <= centre.x + halfView.x; x += 0.5f)
        for (float y = centre.y - halfView.y; y <= centre.y + halfView.y; y += 0.5f)
            sites.emplace_back(distanceToRoads({x, y}), Vec2(x, y));
    // Compares distances alone, so sites equally far from a road come in no particular order.
    std::ranges::sort(sites, {}, &std::pair<float, Vec2>::first);

    int built = 0;
    for (const auto& [distance, site] : sites) {
        if (built == count) break;
        if (!Managers::engineTower->canStand(site, footprint)) continue;
        // The index advances only when a tower is placed, so a refused site doesn't skip a kind.
        game.place(std::string(EngineTower::towersByKey[built++ % EngineTower::towersByKey.size()]), site);
    }
    if (built < count)
        throw std::runtime_error(fmt::format("{} has room for only {} towers", game.level().CurrentLevelName, built));
    raiseTowers(game, stage);
}

void sendEnemies(TestGame& game, int count) {
    EngineLevel& level = game.level();
    const auto& roads = Managers::dataLevel->ListPathLevel;
    Random random;
    for (int i = 0; i < count; ++i) {
        const PathLevel& road = *roads[static_cast<std::size_t>(i) % roads.size()];
        std::vector<const UnitEnemyData*> kinds;
        for (const auto& [name, kind] : level.Dictionary_UnitEnemyData)
            if (kind.PathType == road.PathType && !kind.Dictionary_Data.contains("boss")) kinds.push_back(&kind);

        const float distance = random.range(0.0f, 0.75f) * road.DistanceLength.front();
        // Dividing by the road count moves to the next kind only after each road has had its turn.
        // With 2 roads of 2 kinds, enemies 0 and 1 take kind 0 and enemies 2 and 3 take kind 1;
        // using i alone would tie each road to one kind.
        const UnitEnemyData& kind = *kinds[static_cast<std::size_t>(i) / roads.size() % kinds.size()];
        UnitEnemy* enemy = level.CreateUnitEnemy({0, 0}, kind, road.object().name, 0, distance, 0, 0, 0);
        if (!enemy) throw std::runtime_error("An enemy was refused");
        makeUnkillable(*enemy);
        enemy->takePlace(random.insideUnitCircle() * spread);
    }
}

void rewind(EngineLevel& level) {
    for (const PATH_TYPE path : {PATH_TYPE::GROUND, PATH_TYPE::AIR, PATH_TYPE::SEA})
        for (UnitEnemy* enemy : level.targetList(path)) {
            const float length = enemy->_PathLevel->DistanceLength.front();
            // On a road of length 20, an enemy at 16 is left alone and one at 17 goes back to 7.
            // It keeps its own sideways offset.
            if (enemy->DistanceTraveled < length * 0.85f) continue;
            enemy->DistanceTraveled -= length / 2;
            enemy->takePlace(enemy->RandomOffsetVector);
        }
}

void openCrowdedBattle(TestGame& game, const char* level, int enemies, int towers, int frames) {
    turnAllEffectsOn(game.data());
    game.openLevel(level);
    buildTowersByTheRoads(game, towers);
    sendEnemies(game, enemies);
    game.level().isFirstWave = false;
    // Game time advances by a fixed step whatever the real speed, so 60 frames are one second of
    // battle.
    for (int i = 0; i < frames; ++i) {
        game.engine().frame(frameSeconds, &game.graphics());
        game.graphics().present();
    }
}

}  // namespace ember
