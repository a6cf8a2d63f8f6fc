#include <benchmark/benchmark.h>

#include <array>

#include "allocations.h"
#include "engine/storage/store.h"
#include "level/paths/path_level.h"
#include "support/fighting.h"
#include "support/test_battle.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

constexpr int stage = 3;
constexpr Vec2 trackRadii{24, 11};
constexpr int laps = 3;
/// Fewer than an enemy needs for a lap.
constexpr std::uint64_t stepsBetweenRewinds = 1000;
constexpr int warmUpSteps = 1000;

/// Several laps of an oval.
std::string trackLane() {
    std::string lane;
    for (int degrees = 0; degrees <= 360 * laps; degrees += 5) {
        const Vec2 point = directionOf(static_cast<float>(degrees)) * trackRadii;
        lane += fmt::format("{}{};{}", lane.empty() ? "" : "|", point.x, point.y);
    }
    return lane;
}

BattleSetup trackSetup() {
    BattleSetup setup;
    // Finding the next track, pulsing the shop button and restocking a strike allocate, which is not the shots' doing.
    setup.prepare = [](DataManager& data) {
        data.UserData.MusicVolume = 0;
        store().setInt(EngineDefine::ANIMATE_BTN_SHOP, 1);
        lookUp(data.Dictionary_LevelData, TestBattle::levelName).AvailableStrike.clear();
    };
    setup.adjust = [](LevelPlan& plan) {
        for (LevelPlan::Road& road : plan.roads) road.lanes = {trackLane()};
    };
    return setup;
}

float lapLength(const UnitEnemy& enemy) {
    return enemy._PathLevel->DistanceLength.front() / laps;
}

/// A broad stream around the track, four fifths of it on the ground, that nothing can kill.
void sendEnemies(TestBattle& battle, int count) {
    Random random;
    for (int i = 0; i < count; ++i) {
        UnitEnemy& enemy = battle.spawn(i % 10 == 0 ? "Plane" : i % 10 == 1 ? "Boat" : "Car");
        makeUnkillable(enemy);
        enemy.DistanceTraveled = random.range(0.0f, lapLength(enemy));
        enemy.takePlace(random.insideUnitCircle() * 6.0f);
    }
}

/// Takes a lap off the way that the enemies have come, so that none ever arrives.
void rewind(EngineLevel& level) {
    for (const PATH_TYPE path : {PATH_TYPE::GROUND, PATH_TYPE::AIR, PATH_TYPE::SEA})
        for (UnitEnemy* enemy : level.targetList(path))
            enemy->DistanceTraveled = std::fmod(enemy->DistanceTraveled, lapLength(*enemy));
}

/// A round of hell-fire fills the pools with more than the battle needs once it has died down.
void warmUp(TestBattle& battle) {
    for (Tower* tower : Managers::engineTower->towers()) {
        tower->EnableHellFire();
        tower->TowerHellFire();
    }
    // Looking into the push inbox allocates, and so does the screen's clock when its minute turns.
    battle.object("PushInbox").destroy();
    const auto now = std::chrono::floor<std::chrono::seconds>(gameTime().wallClock());
    battle.skipWallClock(std::chrono::ceil<std::chrono::minutes>(now) - now);
    battle.frames(warmUpSteps);
}

int shotsFired() {
    int shots = 0;
    for (const Tower* tower : Managers::engineTower->towers()) shots += tower->CountOfTowerFire;
    return shots;
}

/// One fixed step and one frame's updates, without drawing, with so many enemies and towers.
void Battle(benchmark::State& state) {
    TestBattle battle(trackSetup());
    buildTowerRows(battle, static_cast<int>(state.range(1)), stage);
    sendEnemies(battle, static_cast<int>(state.range(0)));
    battle.startClock();
    warmUp(battle);

    const int shotsBefore = shotsFired();
    const std::uint64_t allocationsBefore = allocationCount();
    for (auto _ : state) {
        battle.frame();
        if (gameTime().stepCount() % stepsBetweenRewinds == 0) rewind(battle.level());
    }
    const std::uint64_t allocations = allocationCount() - allocationsBefore;

    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["shots"] = shotsFired() - shotsBefore;
}

BENCHMARK(Battle)->ArgsProduct({{500, 2000, 8000}, {200}})->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace ember
