#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/data_level.h"
#include "core/managers.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "fighting.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "support/test_game.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// The largest map: three roads, two air lanes, a river, lakes, forest and drifting embers.
constexpr char levelName[] = "Level 12";
constexpr int stage = 3;
constexpr float frameSeconds = 1.0f / 60;
/// Wide enough for the largest tower at its last stage, so that towers stand where a player could put them.
constexpr float footprint = 1.7f;
/// How far from the middle of the road an enemy walks.
constexpr float spread = 1;
/// Fewer frames than an enemy needs to come to the end from three quarters of the way.
constexpr int framesBetweenRewinds = 300;

void turnAllEffectsOn(DataManager& data) {
    UserDataList& options = data.UserData;
    options.EnableExplosion = options.EnableSmoke = options.EnableLeaves = options.EnableWater = true;
    options.Enable60FPS = true;
    options.MusicVolume = options.SoundVolume = 0;
}

float distanceToRoads(Vec2 point) {
    float distance = std::numeric_limits<float>::max();
    for (const Ref<PathLevel>& road : Managers::dataLevel->ListPathLevel)
        for (int lane = 0; lane < road->points2DCount; ++lane)
            for (float t = 0; t <= 1; t += 0.005f)
                distance = std::min(distance, length(road->GetPoint(t, lane) - point));
    return distance;
}

/// The kinds in turn, on free ground within the opening view, as close to the roads as they can stand.
void buildTowers(TestGame& game, int count) {
    const Camera& camera = *game.level().CameraMain;
    const Vec2 centre = camera.object().position();
    const Vec2 halfView = Vec2(camera.orthographicSize * camera.aspect(), camera.orthographicSize) - footprint;

    std::vector<std::pair<float, Vec2>> sites;
    for (float x = centre.x - halfView.x; x <= centre.x + halfView.x; x += 0.5f)
        for (float y = centre.y - halfView.y; y <= centre.y + halfView.y; y += 0.5f)
            sites.emplace_back(distanceToRoads({x, y}), Vec2(x, y));
    std::ranges::sort(sites, {}, &std::pair<float, Vec2>::first);

    int built = 0;
    for (const auto& [distance, site] : sites) {
        if (built == count) break;
        if (!Managers::engineTower->canStand(site, footprint)) continue;
        game.place(std::string(EngineTower::towersByKey[built++ % EngineTower::towersByKey.size()]), site);
    }
    if (built < count) throw std::runtime_error(fmt::format("{} has room for only {} towers", levelName, built));
    raiseTowers(game, stage);
}

/// The level's own kinds in turn, bosses aside, spread over the first three quarters of each road's first lane.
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
        const UnitEnemyData& kind = *kinds[static_cast<std::size_t>(i) / roads.size() % kinds.size()];
        UnitEnemy* enemy = level.CreateUnitEnemy({0, 0}, kind, road.object().name, 0, distance, 0, 0, 0);
        if (!enemy) throw std::runtime_error("An enemy was refused");
        makeUnkillable(*enemy);
        enemy->takePlace(random.insideUnitCircle() * spread);
    }
}

/// Sends whoever is near the end of the road back by half of it.
void rewind(EngineLevel& level) {
    for (const PATH_TYPE path : {PATH_TYPE::GROUND, PATH_TYPE::AIR, PATH_TYPE::SEA})
        for (UnitEnemy* enemy : level.targetList(path)) {
            const float length = enemy->_PathLevel->DistanceLength.front();
            if (enemy->DistanceTraveled < length * 0.85f) continue;
            enemy->DistanceTraveled -= length / 2;
            enemy->takePlace(enemy->RandomOffsetVector);
        }
}

int shotsFired() {
    int shots = 0;
    for (const Tower* tower : Managers::engineTower->towers()) shots += tower->CountOfTowerFire;
    return shots;
}

/// A whole frame of a level at 1280 by 720, drawn and finished: so many enemies on its roads and so many towers at
/// stage 3 firing at them, with every effect on.
void Draw(benchmark::State& state) {
    TestGame game;
    turnAllEffectsOn(game.data());
    game.openLevel(levelName);
    buildTowers(game, static_cast<int>(state.range(1)));
    sendEnemies(game, static_cast<int>(state.range(0)));
    game.level().isFirstWave = false;

    Graphics& graphics = game.graphics();
    const auto frame = [&] {
        game.engine().frame(frameSeconds, &graphics);
        graphics.present();
    };
    // Until the fighting is in full swing, and every texture has reached the driver.
    for (int i = 0; i < framesBetweenRewinds; ++i) frame();
    rewind(game.level());

    const int shotsBefore = shotsFired();
    int frames = 0, drawCalls = 0;
    for (auto _ : state) {
        frame();
        drawCalls = std::max(drawCalls, graphics.drawCalls());
        if (++frames % framesBetweenRewinds == 0) rewind(game.level());
    }
    if (game.level().LifeUnitEnemyCount != state.range(0)) state.SkipWithError("Enemies left the road");

    state.counters["draw_calls"] = drawCalls;
    state.counters["shots_per_frame"] = static_cast<double>(shotsFired() - shotsBefore) / frames;
}

BENCHMARK(Draw)->Args({300, 60})->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
