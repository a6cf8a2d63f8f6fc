#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/format/date_time.h"
#include "services/game_services.h"

namespace ember {

/// A game-services account as a folder of JSON files, which several profiles may share. Nothing is held in memory.
/// Reading a damaged file throws, naming it; writing sets that file aside as "*.damaged" and starts afresh.
class LocalAccount {
public:
    struct Score {
        std::int64_t points = 0;
        DateTime when;
    };
    /// The best few of each board, the highest first.
    using Leaderboards = std::map<std::string, std::vector<Score>>;
    /// In percent.
    using Progress = std::map<std::string, float>;

    static constexpr std::size_t scoresPerBoard = 10;

    explicit LocalAccount(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Makes the folder when it is missing.
    void create() const;

    /// An empty one for a document that was never written.
    GameServices::Revision document(const std::string& name) const;
    /// False when the account already holds a revision that was played longer, which it keeps.
    bool keep(const std::string& name, const GameServices::Revision& revision) const;

    Leaderboards leaderboards() const;
    void addScore(const std::string& leaderboardId, Score score) const;

    Progress achievements() const;
    void advance(const std::string& achievementId, float percent) const;

private:
    std::filesystem::path documentFile(const std::string& name) const;
    std::filesystem::path scoresFile() const { return folder_ / "scores.json"; }
    std::filesystem::path achievementsFile() const { return folder_ / "achievements.json"; }

    std::filesystem::path folder_;
};

}  // namespace ember
