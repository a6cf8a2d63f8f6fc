#pragma once

#include "services/game_services.h"
#include "services/local/local_account.h"

namespace ember {

/// Game services on an account that is a folder. A request that fails says why in the log.
class LocalGameServices final : public GameServices {
public:
    /// These put the two views on the screen.
    std::function<void(const LocalAccount::Leaderboards&, const std::string& leaderboardId)> leaderboardPresenter;
    std::function<void(const LocalAccount::Progress&)> achievementsPresenter;

    explicit LocalGameServices(std::filesystem::path folder) : account_(std::move(folder)) {}

    const LocalAccount& account() const { return account_; }

    void activate(Configuration configuration) override { configuration_ = configuration; }
    bool hasLocalPlayer() const override { return configuration_.has_value(); }
    bool isSignedIn() const override { return signedIn_; }
    void signIn(Answer answer) override;
    void signOut() override { signedIn_ = false; }

    void open(const std::string& name, std::function<void(std::optional<Document>)> answer) override;
    void read(const Document& document, std::function<void(std::optional<std::string>)> answer) override;
    void commit(const Document& document, Revision revision, Answer answer) override;

    void reportScore(const std::string& leaderboardId, std::int64_t score, Answer answer) override;
    void reportProgress(const std::string& achievementId, float percent, Answer answer) override;

    void showLeaderboard(const std::string& leaderboardId) override;
    void showAchievements() override;

private:
    /// Whether the work was done: somebody is signed in, and it did not throw.
    bool attempt(std::string_view request, const std::function<void()>& work) const;

    LocalAccount account_;
    std::optional<Configuration> configuration_;
    bool signedIn_ = false;
};

}  // namespace ember
