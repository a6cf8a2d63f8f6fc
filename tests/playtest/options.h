#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace ember {

inline constexpr std::string_view playtestUsage =
    "usage: playtest --level NAME --difficulty easy|medium|hard|nightmare --strategy idle|novice|expert\n"
    "                [--seed N] [--only TOWER_KIND] [--upgrades] [--shots DIR] [--replay]\n";

/// The command line.
struct PlaytestOptions {
    std::string level;
    std::string difficulty;
    std::string strategy;
    int seed = 1;
    /// The one kind of tower that may be built; empty for any.
    std::string only;
    /// The stars of a flawless campaign are spent before the level.
    bool upgrades = false;
    /// Where the screenshots go; empty for none.
    std::filesystem::path shots;
    /// The game is recorded with the tester's switches on and then replayed from each of its saved waves.
    bool replay = false;
};

/// Throws `std::invalid_argument`, saying what is wrong. Whether there is such a level is left to the game.
PlaytestOptions parsePlaytestOptions(std::span<char*> words);

}  // namespace ember
