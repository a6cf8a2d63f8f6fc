/*
 * Times one step of a walking crowd in two ways: `March` steps the world of a loaded level,
 * `MarchFlat` does the path arithmetic alone over a vector. Both go through `measure`, which puts
 * the crowd back at its starting distances at regular intervals with the clock paused. They share
 * the road, the speed and the crowd sizes, so their results can be compared row by row.
 */
#include <benchmark/benchmark.h>

#include "core/data_level.h"
#include "core/managers.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "support/test_game.h"

namespace ember {
namespace {

constexpr float speed = 2;
/// The crowd is spread over the first half of the road, and sent back before anyone has covered the second.
constexpr int stepsBetweenRewinds = 500;

// On a road of 100 units, four walkers start at 0, 12.5, 25 and 37.5. The index stays below the
// count, so none starts at the halfway point or beyond.
float startingDistance(const PathLevel& road, std::size_t index, std::size_t count) {
    return road.DistanceLength.front() / 2 * static_cast<float>(index) / static_cast<float>(count);
}

const PathLevel& firstRoad() {
    return *Managers::dataLevel->ListPathLevel.front();
}

/// Times `step`, and calls `rewind` off the clock.
template <class Step, class Rewind>
void measure(benchmark::State& state, Step step, Rewind rewind) {
    int steps = 0;
    for (auto _ : state) {
        // True on the very first pass as well, so `rewind` also sets the starting distances before
        // anything is timed.
        if (steps++ % stepsBetweenRewinds == 0) {
            state.PauseTiming();
            rewind();
            state.ResumeTiming();
        }
        step();
    }
    // The flags turn the crowd size into time per enemy and step: 2000 enemies in a step of 1 ms
    // come to 0.5 microseconds each.
    state.counters["per_enemy"] = {static_cast<double>(state.range(0)),
                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

/// One fixed step of the first level with so many walking enemies and no towers.
void March(benchmark::State& state) {
    auto game = TestGame::inLevel("Level 01");
    EngineLevel& level = game.level();
    level.isFirstWave = false;
    const PathLevel& road = firstRoad();
    const UnitEnemyData& soldier = lookUp(level.Dictionary_UnitEnemyData, "Soldier_1");
    // The remainder deals the enemies out evenly over the road's lanes, as `MarchFlat` does with
    // its walkers.
    for (int i = 0; i < state.range(0); ++i)
        level.CreateUnitEnemy({0, 0}, soldier, road.object().name, i % road.points2DCount, 0, 0, 0, 0)->MaxVelosity =
            speed;
    game.frame();

    const auto& crowd = level.TargetListGround;
    measure(
        state,
        [] {
            world().beginFrame(GameTime::fixedStep);
            world().runFixedSteps();
        },
        [&] {
            for (std::size_t i = 0; i < crowd.size(); ++i)
                crowd[i]->DistanceTraveled = startingDistance(road, i, crowd.size());
        });
    // `per_enemy` divides by the number asked for, so a crowd that had shrunk would make the step
    // look cheaper than it is.
    if (level.LifeUnitEnemyCount != state.range(0)) state.SkipWithError("Enemies left the road");
}

/// The floor for `March`: the same spline and heading arithmetic over a flat array.
void MarchFlat(benchmark::State& state) {
    struct Walker {
        Vec2 position;
        float angle;
        float distance;
        int lane;
    };
    auto game = TestGame::inLevel("Level 01");
    const PathLevel& road = firstRoad();
    std::vector<Walker> crowd;
    crowd.reserve(state.range(0));
    for (int i = 0; i < state.range(0); ++i) crowd.push_back({.lane = i % road.points2DCount});

    measure(
        state,
        [&] {
            for (Walker& walker : crowd) {
                walker.distance += speed * GameTime::fixedStep;
                const Vec2 next = road.GetPoint(road.fractionAt(walker.distance, walker.lane), walker.lane);
                // The heading runs from the old position to the new one, so the position may be
                // overwritten only afterwards.
                walker.angle = headingOf(normalized(next - walker.position));
                walker.position = next;
            }
            // Keeps the compiler from dropping the loop's work, whose results are not read
            // anywhere else.
            benchmark::DoNotOptimize(crowd.data());
        },
        [&] {
            for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i].distance = startingDistance(road, i, crowd.size());
        });
}

BENCHMARK(March)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MarchFlat)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
