/*
 * Serves the account requests from a LocalAccount on disk. Once signed in, requests run through
 * attempt, which refuses while nobody is signed in, and succeeds, which turns an exception into a
 * warning and false. The work is done at once, but its result travels through answerLater and
 * arrives on a later frame. The two show methods call their presenters directly.
 */
#include "services/local/local_game_services.h"

#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "services/local/answer_later.h"

namespace ember {
namespace {

// The request is a verb phrase, such as "sign in", that completes the messages here and in
// attempt.
bool succeeds(std::string_view request, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        logWarning("Game services could not {}: {}", request, error.what());
        return false;
    }
}

}  // namespace

void LocalGameServices::signIn(Answer answer) {
    // The whole step is postponed, not just the answer, so signedIn_ keeps its old value until
    // then. Without a local player the folder is not created.
    world().post([this, answer] {
        signedIn_ = hasLocalPlayer() && succeeds("sign in", [this] { account_.create(); });
        callIfSet(answer, signedIn_);
    });
}

void LocalGameServices::open(const std::string& name, std::function<void(std::optional<Document>)> answer) {
    std::optional<Document> document;
    attempt("open a document", [&] {
        // Thrown so that a disabled feature takes the same way as a failed request: a warning and
        // an empty answer.
        if (!configuration_->savedGames) throw std::logic_error("Saved games are not enabled");
        document = Document{name};
    });
    answerLater(answer, document);
}

void LocalGameServices::read(const Document& document, std::function<void(std::optional<std::string>)> answer) {
    // Stays empty when the request fails. A document that was never written succeeds with an empty
    // string instead.
    std::optional<std::string> data;
    attempt("read a document", [&] { data = account_.document(document.name).data; });
    answerLater(answer, data);
}

void LocalGameServices::commit(const Document& document, Revision revision, Answer answer) {
    answerLater(answer, attempt("write a document", [&] {
                    // Turns a refusal by keep into an exception, so that it is logged and answered
                    // with false like a failed write.
                    if (!account_.keep(document.name, revision))
                        throw std::runtime_error("The account's " + document.name + " was played longer");
                }));
}

void LocalGameServices::reportScore(const std::string& leaderboardId, std::int64_t score, Answer answer) {
    // Succeeds as long as nothing throws, so the answer is true even when the board already holds
    // these points and stays unchanged.
    answerLater(answer, attempt("record a score", [&] { account_.addScore(leaderboardId, {score, DateTime::now()}); }));
}

void LocalGameServices::reportProgress(const std::string& achievementId, float percent, Answer answer) {
    answerLater(answer, attempt("record an achievement", [&] { account_.advance(achievementId, percent); }));
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
    LocalAccount::Leaderboards boards;
    attempt("read the leaderboards", [&] { boards = account_.leaderboards(); });
    // Asks again, since a false from attempt may also mean a failed read. In that case the
    // presenter still runs, with empty boards.
    if (signedIn_) callIfSet(leaderboardPresenter, boards, leaderboardId);
}

void LocalGameServices::showAchievements() {
    LocalAccount::Progress progress;
    attempt("read the achievements", [&] { progress = account_.achievements(); });
    if (signedIn_) callIfSet(achievementsPresenter, progress);
}

bool LocalGameServices::attempt(std::string_view request, const std::function<void()>& work) const {
    // Comes first, so that while signed out the work is not run and nothing is logged.
    if (!signedIn_) return false;
    if (configuration_->debugLog) logInfo("Game services are asked to {}", request);
    return succeeds(request, work);
}

}  // namespace ember
