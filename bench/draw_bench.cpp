#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/managers.h"
#include "engine/render/graphics.h"
#include "level/engine_level.h"
#include "support/crowded_battle.h"
#include "support/test_game.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

constexpr float frameSeconds = 1.0f / 60;
/// Fewer frames than an enemy needs to come to the end from three quarters of the way.
constexpr int framesBetweenRewinds = 300;

int shotsFired() {
    int shots = 0;
    for (const Tower* tower : Managers::engineTower->towers()) shots += tower->CountOfTowerFire;
    return shots;
}

/// Whole frames of a level at 1280 by 720, drawn and finished: so many enemies on its roads and so many towers at
/// stage 3 firing at them, with every effect on.
void drawBattle(benchmark::State& state, const char* level) {
    TestGame game;
    // Until the fighting is in full swing, and every texture has reached the driver.
    openCrowdedBattle(game, level, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                      framesBetweenRewinds);
    rewind(game.level());

    Graphics& graphics = game.graphics();
    const int shotsBefore = shotsFired();
    int frames = 0, drawCalls = 0;
    for (auto _ : state) {
        game.engine().frame(frameSeconds, &graphics);
        // As the game's loop shows frames at its full rate: without a graphics card, each as the next one is drawn.
        if (!graphics.fillsOnTheProcessor()) graphics.present();
        drawCalls = std::max(drawCalls, graphics.drawCalls());
        if (++frames % framesBetweenRewinds == 0) rewind(game.level());
    }
    if (game.level().LifeUnitEnemyCount != state.range(0)) state.SkipWithError("Enemies left the road");

    state.counters["draw_calls"] = drawCalls;
    state.counters["shots_per_frame"] = static_cast<double>(shotsFired() - shotsBefore) / frames;
}

/// The largest map: three roads, two air lanes, a river, lakes, forest and drifting embers.
void Draw(benchmark::State& state) {
    drawBattle(state, "Level 12");
}

/// The first map, with as many enemies and towers as its first waves bring.
void QuietDraw(benchmark::State& state) {
    drawBattle(state, "Level 01");
}

BENCHMARK(Draw)->Args({300, 60})->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(QuietDraw)->Args({20, 10})->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
