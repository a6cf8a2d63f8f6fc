#include "playtest/replay_check.h"

#include <fmt/format.h>

#include <map>

#include "core/data_manager.h"
#include "engine/scene/game_time.h"
#include "level/engine_level.h"
#include "level/saves/game_log.h"
#include "level/saves/wave_keys.h"
#include "support/test_game.h"

namespace ember {
namespace {

/// A replay that takes that much longer than the ticks that it has to play is stuck.
constexpr float longestStallSeconds = 600;

/// Whether the log that the level stored with a wave is the start of the whole game's.
bool isStartOf(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

/// Plays on as the tester does: out of the pause that loading and a clear field bring, and calls the first wave.
void playOn(TestGame& game, int lastTick) {
    const EngineLevel& level = game.level();
    const float deadline = gameTime().realNow() +
                           static_cast<float>(lastTick - level.GamePlayCounter) * GameTime::fixedStep +
                           longestStallSeconds;
    while (!level.isLevelEnd && !level.isGameOver && level.GamePlayCounter <= lastTick &&
           gameTime().realNow() < deadline) {
        if (level.isPause) game.click("Button_Pause");
        if (level.isFirstWave) game.click("Button_Wave");
        game.frame();
    }
}

ReplayCheck compare(int wave, int fromTick, const TickStates& recorded, const TickStates& replayed) {
    ReplayCheck check{wave, fromTick, fromTick, {}};
    for (const auto& [tick, state] : recorded.states) {
        if (tick < fromTick) continue;
        check.toTick = tick;
        const auto found = replayed.states.find(tick);
        const std::string difference =
            found == replayed.states.end() ? "the replay has no such tick" : firstDifference(found->second, state);
        if (difference.empty()) continue;
        check.difference = fmt::format("tick {}: {}", tick, difference);
        break;
    }
    return check;
}

}  // namespace

std::vector<ReplayCheck> replayEachSavedWave(TestGame& game, const std::string& levelName, const TickStates& recorded) {
    DataManager& data = game.data();
    const std::vector<std::string> wholeLog = game.level().GameLogList;
    const int waves = game.level().AllWaves;
    const int lastTick = recorded.states.empty() ? 0 : recorded.states.rbegin()->first;

    // A replay saves its waves again, over the recorded game's.
    std::map<int, std::string> saves;
    for (int wave = 1; wave <= waves; ++wave)
        if (const WaveKeys keys(levelName, wave); data.CheckStoreRecord(keys.save))
            saves[wave] = data.LoadStoreRecord(keys.save, "");

    std::vector<ReplayCheck> checks;
    for (const auto& [wave, save] : saves) {
        const WaveKeys keys(levelName, wave);
        data.SaveStoreRecord(keys.save, save);
        const std::vector<std::string> ownLog = GameLogText::split(data.LoadStoreRecord(keys.log, ""));
        if (!isStartOf(ownLog, wholeLog)) {
            ReplayCheck& refused = checks.emplace_back();
            refused.wave = wave;
            refused.difference = "the log stored with the wave is not the start of the game's";
            continue;
        }
        data.DeleteStoreRecord(keys.log);
        data.SaveStoreRecord(keys.log, GameLogText::join(wholeLog));

        data.isContinueLoadLevel = true;
        data.WaveNumberLoadLevel = wave;
        game.openLevel(levelName);
        const int fromTick = game.level().GamePlayCounter;
        // Coins are the player's, not the level's: the tester has as many as when the wave was saved.
        if (const auto coins = recorded.coins.find(fromTick); coins != recorded.coins.end())
            data.AddCoins(coins->second - data.GetCoins());

        TickStates replayed;
        replayed.watch();
        playOn(game, lastTick);
        TickStates::stop();
        checks.push_back(compare(wave, fromTick, recorded, replayed));
    }
    return checks;
}

}  // namespace ember
