#pragma once

#include <array>
#include <string>

// The game's own keys for its leaderboards and achievements. The settings turn them into the service's identifiers.

namespace ember {

/// The levels that have a leaderboard and an achievement at each difficulty.
inline constexpr std::array rankedLevels{"Level 01",   "Level 08", "Level 04", "Level 09", "Level 21", "Level 30",
                                         "Level 71 a", "Level 24", "Level 16", "Level 05", "Level 22", "Level 35",
                                         "Level 51",   "Level 06", "Level 23", "Level 07", "Level 15", "Level 39",
                                         "Level 57",   "Level 72", "Level 12"};

/// The numbers of kills that earn an achievement. Only the last shows its progress.
inline constexpr std::array killMilestones{100,   500,   1000,  2500,  5000,  7500,  10000,  15000, 20000,
                                           25000, 30000, 35000, 40000, 45000, 50000, 55000,  60000, 65000,
                                           70000, 75000, 80000, 85000, 90000, 95000, 100000, 200000};

inline constexpr char totalScoreKey[] = "All";

inline std::string levelKey(const std::string& level, const std::string& difficulty) {
    return level + " " + difficulty;
}

inline std::string killsKey(int kills) {
    return std::to_string(kills) + "_EnemiesDefeated";
}

}  // namespace ember
