#include <benchmark/benchmark.h>

#include <fstream>

#include "core/managers.h"
#include "engine/render/graphics.h"
#include "level/engine_level.h"
#include "support/fighting.h"
#include "support/test_battle.h"
#include "support/test_game.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

/// The widest and tallest map, with the most roads and waves.
constexpr char largestLevel[] = "Level 12";
constexpr float frameSeconds = 1.0f / 60;

bool isLevelStarted() {
    return Managers::engineLevel && Managers::engineLevel->isStarted();
}

/// From the request for the largest level to its Started, as the first level of a game that has shown its menu: each
/// frame drawn and finished as the window would draw it, every picture of the battle decoded and handed to the driver.
/// The loading screen's three seconds of tips are left out: they are a wait that it chooses, not work.
void LevelLoad(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<TestGame>();
        game->data().UserData.CurrentLevelName = largestLevel;
        Graphics& graphics = game->graphics();
        const auto frame = [&] {
            game->engine().frame(frameSeconds, &graphics);
            graphics.present();
        };
        world().loadScene("MenuScene");
        for (int i = 0; i < 3; ++i) frame();
        state.ResumeTiming();

        world().loadScene(largestLevel);
        do {
            frame();
            ++frames;
        } while (!isLevelStarted());

        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = {static_cast<double>(frames), benchmark::Counter::kAvgIterations};
}

BENCHMARK(LevelLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A figure of this process's memory, in megabytes: "VmRSS" for what it holds in RAM now, "VmHWM" for the most so far.
double memoryMegabytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(figure) && line[figure.size()] == ':')
            return std::stod(line.substr(figure.size() + 1)) / 1024;
    throw std::runtime_error(fmt::format("The system does not tell {}", figure));
}

constexpr int reloads = 50;
/// Enough for the battle to get going and its first sounds and effects to be made.
constexpr int framesInEachLevel = 120;

/// The campaign's levels one after another, fifty loads in all, each drawn for two seconds: what stays resident after
/// the first load, after each level has been seen once and after the last load, and the most that ever was.
void LevelLoads(benchmark::State& state) {
    TestGame game;
    Graphics& graphics = game.graphics();
    std::vector<std::string> levels;
    for (const std::string& scene : world().sceneNames())
        if (scene.starts_with("Level ")) levels.push_back(scene);

    double afterFirst = 0, afterRound = 0;
    for (auto _ : state)
        for (int load = 0; load < reloads; ++load) {
            const std::string& level = levels[static_cast<std::size_t>(load) % levels.size()];
            game.data().UserData.CurrentLevelName = level;
            world().loadScene(level);
            for (int frame = 0; frame < framesInEachLevel || !isLevelStarted(); ++frame) {
                game.engine().frame(frameSeconds, &graphics);
                graphics.present();
            }
            if (load == 0) afterFirst = memoryMegabytes("VmRSS");
            if (load + 1 == std::ssize(levels)) afterRound = memoryMegabytes("VmRSS");
        }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["first_MB"] = afterFirst;
    state.counters["round_MB"] = afterRound;
    state.counters["last_MB"] = memoryMegabytes("VmRSS");
    state.counters["peak_MB"] = memoryMegabytes("VmHWM");
}

BENCHMARK(LevelLoads)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// The level whose roads make the opening view longest to choose.
constexpr char slowestOpening[] = "Level 35";

/// Choosing the opening view and the bars' places, as a level does when it opens and whenever the window changes its
/// shape, for the slowest level at each shape that the game is tried at. The level is loaded once; only the choice is
/// timed.
void OpeningChoice(benchmark::State& state) {
    const Vec2 shape{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    auto game = TestGame::inLevel(slowestOpening, {.screenSize = shape});
    for (auto _ : state) game.level().arrangeOpening();
}

BENCHMARK(OpeningChoice)
    ->Args({1024, 768})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Args({2560, 1080})
    ->Args({3440, 1440})
    ->Args({1600, 1200})
    ->Args({1080, 1920})
    ->ArgNames({"width", "height"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

constexpr int savedTowers = 200;
constexpr int savedStage = 3;
constexpr int savedWave = 12;

/// The save at the start of a wave with so many towers on the map, written to the player's store on the disk and
/// flushed as durably as the game flushes it.
void SaveWave(benchmark::State& state) {
    BattleSetup setup;
    setup.machine.durability = Store::Durability::Synced;
    TestBattle battle(setup);
    buildTowerRows(battle, savedTowers, savedStage);
    EngineLevel& level = battle.level();
    level.CurrentWave = savedWave;

    for (auto _ : state) level.AutoSave(true);
    state.counters["towers"] = static_cast<double>(Managers::engineTower->towers().size());
}

BENCHMARK(SaveWave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ember
