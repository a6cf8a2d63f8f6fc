#pragma once

#include <string>
#include <vector>

#include "support/tick_states.h"

namespace ember {

class TestGame;

/// How the replay from one saved wave went.
struct ReplayCheck {
    int wave = 0;
    /// The save's tick, and the last tick compared.
    int fromTick = 0, toTick = 0;
    /// The first tick at which the replay differs from the recording, and how; empty when it never does.
    std::string difference;
};

/// Loads each saved wave of the level just played, with the log of the whole game in place of the wave's own, and
/// compares every tick of its replay with the recording.
std::vector<ReplayCheck> replayEachSavedWave(TestGame& game, const std::string& levelName, const TickStates& recorded);

}  // namespace ember
