#pragma once

#include <string>
#include <vector>

#include "core/records/serializable_dictionary.h"

namespace ember {

/// The best result of a level at one difficulty.
struct DifficultyData {
    std::string Name;
    /// A result has been recorded.
    bool isDisplay = false;
    /// "score", "health" (lives left), "time" (seconds), "award" (stars) and "achivements" ("1" once won flawlessly).
    TextDictionary Dictionary_Data;
};

struct LevelData {
    /// Its picture on the level map.
    std::string ImageName;
    /// "open" or "close".
    std::string Status;
    std::vector<std::string> AvailableTower;
    std::vector<std::string> AvailableStrike;
    SerializableDictionary<std::string, DifficultyData> Dictionary_DifficultyData;
};

/// By level name. The order of its entries is the order of the campaign.
using LevelProgress = SerializableDictionary<std::string, LevelData>;

}  // namespace ember
