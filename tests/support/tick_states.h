#pragma once

#include <map>
#include <string>

namespace ember {

class DataManager;
class EngineLevel;

/// The tester's switches `GameLog`, `GameReplay` and `GameLogReplay`, as a tester turns them on to record or replay.
void switchTesterModeOn(DataManager& data);

/// All that the player's actions and the battle have a hand in, as text: money, score, lives, living enemies, the
/// held strikes with their charge and restock, every tower with its stage, mode, damage, turn, reload and aim, every
/// enemy with its position, health and the damage on its way to it. Parts are parted by "; ".
std::string battleStateOf(EngineLevel& level);

/// The first part of two states that differs, in each of them; empty when they are the same.
std::string firstDifference(const std::string& state, const std::string& other);

/// The battle's state and the coins as each counted tick of a level in play begins: past the actions of the tick
/// before, the player's or a replay's. It watches from `watch` until `stop` or until another watches.
struct TickStates {
    std::map<int, std::string> states;
    std::map<int, int> coins;

    void watch();
    static void stop();
};

}  // namespace ember
