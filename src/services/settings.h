#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "services/digest_key.h"

namespace ember {

/// What "settings.json" says: the identifiers and addresses of everything outside the game.
struct Settings : Current<Settings> {
    /// Throws, naming the file, when a setting is missing or of the wrong kind.
    explicit Settings(std::string_view json);

    DigestKey digest;

    std::string supportAddress;
    std::string storePage;
    std::string moreGamesPage;

    /// Where the local account lies: in the profile, unless it is an absolute path.
    std::filesystem::path cloudFolder;
    /// A leaderboard's or achievement's identifier is its key in place of this pattern's "{key}".
    std::string leaderboardIdPattern;
    std::string achievementIdPattern;

    std::string advertsGameId;
    std::vector<std::string> advertPlacements;

    std::string pushApplicationId;
    /// The item of the price table that each product of a push gift stands for.
    std::map<std::string, std::string> coinPackProducts;
    std::string removeAdsProduct;
};

inline Settings& settings() {
    return Settings::current();
}

}  // namespace ember
