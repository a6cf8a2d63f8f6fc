// A bot plays one level without a window, in a profile that is thrown away. It prints how each wave went, and the
// outcome as a last line of JSON. It fails only when the game got stuck or logged an error: a lost level is a result.
// With --replay it also fails when a replay from a saved wave differs from the game that it repeats.

#include <fmt/format.h>

#include "engine/format/json.h"
#include "level/engine_level.h"
#include "playtest/options.h"
#include "playtest/photographer.h"
#include "playtest/player.h"
#include "playtest/profile.h"
#include "playtest/recorder.h"
#include "playtest/replay_check.h"
#include "playtest/strategy.h"
#include "support/test_game.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// Two ticks, as at double speed: what is only for the eye costs more than the rules do.
constexpr float frameSeconds = 2 * GameTime::fixedStep;
/// How often a strategy with nothing to do is asked again.
constexpr float glanceSeconds = 0.25f;
/// A wave that takes longer is stuck.
constexpr float longestWaveSeconds = 900;

void openLevel(TestGame& game, const PlaytestOptions& options) {
    const LevelProgress& levels = game.data().Dictionary_LevelData;
    if (!levels.contains(options.level))
        throw std::invalid_argument(
            fmt::format("--level needs one of \"{}\"", fmt::join(levels | std::views::keys, "\", \"")));

    if (options.upgrades) spendCampaignStars(game);
    game.data().UserData.SelectedDifficulty = options.difficulty;
    game.openLevel(options.level);
    game.wait(1);
}

std::unique_ptr<Strategy> makeStrategy(const PlaytestOptions& options, Player& player) {
    if (options.strategy == "expert") return makeExpert(player);
    if (options.strategy == "novice") return makeNovice(player, options.seed);
    return makeIdle();
}

std::string_view playToTheEnd(TestGame& game, Player& player, const PlaytestOptions& options) {
    const auto strategy = makeStrategy(options, player);
    std::optional<Photographer> photographer;
    if (!options.shots.empty()) photographer.emplace(game, options.shots);

    const EngineLevel& level = game.level();
    int wave = 0;
    float deadline = 0;
    while (!level.isLevelEnd && !level.isGameOver) {
        if (std::exchange(wave, level.CurrentWave) != level.CurrentWave)
            deadline = gameTime().realNow() + longestWaveSeconds;
        if (gameTime().realNow() > deadline) break;

        if (photographer) photographer->watch();
        // A recording tester's level pauses whenever the field is clear.
        if (options.replay && level.isPause) game.click("Button_Pause");
        if (!strategy->act() && level.isFirstWave) player.callWave();
        game.wait(glanceSeconds);
    }
    if (photographer) photographer->develop();
    return level.isGameOver ? "lost" : level.isLevelEnd ? "won" : "stuck";
}

void printWaves(const Recorder& recorder) {
    fmt::print("wave  seconds  lives  money  deepest\n");
    for (int number = 0; const Recorder::Wave& wave : recorder.waves())
        fmt::print("{:4}  {:7.0f}  {:5}  {:5}  {:6.0f}%\n", ++number, wave.endedAt, wave.lives, wave.money,
                   100 * wave.depth);
}

/// Also prints each tower's stage and damage. No strategy sells, so what stands is all that was built.
Json countTowers(const Player& player) {
    Json built = Json::object();
    for (const Tower* tower : player.towers()) {
        built[tower->UnitName] = built.value(tower->UnitName, 0) + 1;
        fmt::print("{:21}  stage {}  damage {:.0f}\n", tower->UnitName, tower->UpgradeStage, tower->DamageLog());
    }
    return built;
}

/// Prints each replay, and gives them as JSON.
Json reportReplays(const std::vector<ReplayCheck>& checks) {
    Json replays = Json::array();
    for (const ReplayCheck& check : checks) {
        fmt::print("replay from wave {}, ticks {} to {}: {}\n", check.wave, check.fromTick, check.toTick,
                   check.difference.empty() ? "the same" : "differs at " + check.difference);
        replays.push_back(Json{{"wave", check.wave},
                               {"from_tick", check.fromTick},
                               {"to_tick", check.toTick},
                               {"difference", check.difference}});
    }
    return replays;
}

bool isEveryReplayTheSame(const std::vector<ReplayCheck>& checks) {
    return !checks.empty() &&
           std::ranges::all_of(checks, [](const ReplayCheck& check) { return check.difference.empty(); });
}

int playtest(const PlaytestOptions& options) {
    const LogWatch log;
    TestGame game({.seed = options.seed});
    game.frameSeconds = frameSeconds;
    if (options.replay) switchTesterModeOn(game.data());
    openLevel(game, options);
    const Recorder& recorder = createObject("Recorder").add<Recorder>();
    Player player(game, options.only);
    if (player.towerKinds().empty()) fmt::print(stderr, "{} does not offer {}\n", options.level, options.only);

    TickStates recorded;
    if (options.replay) recorded.watch();
    const std::string_view result = playToTheEnd(game, player, options);
    TickStates::stop();
    printWaves(recorder);
    const Json built = countTowers(player);

    EngineLevel& level = game.level();
    Json outcome{{"result", result},
                 {"wave", std::min(level.CurrentWave, level.AllWaves)},
                 {"waves", level.AllWaves},
                 {"lives", std::max(level.GetHealth(), 0)},
                 {"stars", result == "won" ? level.stars() : 0},
                 {"score", level.scores},
                 {"ticks", level.GamePlayCounter},
                 {"errors", log.errors().size()},
                 {"built", built},
                 {"state_hash", fmt::format("{:016x}", recorder.stateHash())}};
    bool isReplayedAlike = true;
    if (options.replay) {
        const std::vector<ReplayCheck> checks = replayEachSavedWave(game, options.level, recorded);
        outcome["replays"] = reportReplays(checks);
        isReplayedAlike = isEveryReplayTheSame(checks);
    }
    outcome["errors"] = log.errors().size();
    for (const std::string& error : log.errors()) fmt::print(stderr, "error: {}\n", error);
    fmt::print("{}\n", writeJson(outcome));
    return result == "stuck" || !log.errors().empty() || !isReplayedAlike ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    using namespace ember;
    try {
        return playtest(parsePlaytestOptions(std::span(argv, argc).subspan(1)));
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "playtest: {}\n{}", error.what(), playtestUsage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
