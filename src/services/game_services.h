#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/current.h"

namespace ember {

/// The player's account: saved documents, leaderboards and achievements. Every request is answered once, on a later
/// frame, and fails while nobody is signed in. The one made last is the one in use.
class GameServices : public Current<GameServices> {
public:
    using Answer = std::function<void(bool succeeded)>;

    struct Configuration {
        bool savedGames = false;
        bool debugLog = false;
    };

    /// A document that has been opened. One that was never written is empty.
    struct Document {
        std::string name;
    };

    struct Revision {
        std::string description;
        /// In ticks. Of two revisions, the account keeps the one that was played longer.
        std::int64_t playedTime = 0;
        std::string data;
    };

    virtual ~GameServices() = default;

    /// There is a local player from here on.
    virtual void activate(Configuration configuration) = 0;
    virtual bool hasLocalPlayer() const = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn(Answer answer) = 0;
    virtual void signOut() = 0;

    virtual void open(const std::string& name, std::function<void(std::optional<Document>)> answer) = 0;
    virtual void read(const Document& document, std::function<void(std::optional<std::string>)> answer) = 0;
    virtual void commit(const Document& document, Revision revision, Answer answer) = 0;

    /// These two may go without an answer. Neither a best score nor an achievement's progress ever falls.
    virtual void reportScore(const std::string& leaderboardId, std::int64_t score, Answer answer) = 0;
    virtual void reportProgress(const std::string& achievementId, float percent, Answer answer) = 0;

    /// An empty identifier shows them all.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;
};

inline GameServices& gameServices() {
    return GameServices::current();
}

}  // namespace ember
