/*
 * Passes scores and achievements to the game services, and opens their screens, only while a
 * player is connected. A full unlock goes further: once the service confirms it, the analytics are
 * told and a flag is stored under the achievement's key.
 */
#include "core/battle_calls.h"
#include "core/data_manager.h"
#include "engine/storage/store.h"
#include "services/analytics.h"
#include "services/game_services.h"

namespace ember {

void DataManager::DM_SubmitScore(const std::string& leaderboardId, int score) {
    if (!leaderboardId.empty() && isConnected()) gameServices().reportScore(leaderboardId, score, {});
}

void DataManager::DM_UnlockAchivements(const std::string& achievementId, float percent) {
    if (achievementId.empty() || !isConnected()) return;
    // The answer may come after this call has returned, so the identifier is captured by value.
    gameServices().reportProgress(achievementId, percent, [this, achievementId, percent](bool succeeded) {
        // Progress short of the whole unlocks nothing: a flag set now would keep it from ever being reported again.
        if (succeeded && percent >= 100) confirmAchievement(achievementId);
    });
}

// In a battle the event carries Level, Difficulty, Wave, Money, Coins and Duration, in that order;
// outside one, only Level, Difficulty and Coins.
void DataManager::confirmAchievement(const std::string& achievementId) {
    AnalyticsParameters parameters{{"Level", GetLevelNumber(UserData.CurrentLevelName)},
                                   {"Difficulty", UserData.SelectedDifficulty}};
    const auto battle = reportOnBattle();
    if (battle) parameters.insert(parameters.end(), {{"Wave", battle->wave}, {"Money", battle->money}});
    parameters.push_back({"Coins", GetCoins()});
    if (battle) parameters.push_back({"Duration", battle->duration});

    analytics().achievementUnlocked(achievementId, parameters);
    store().setInt(EngineDefine::ACHIVEMENTS_PREFIX + achievementId, 1);
}

void DataManager::DM_ShowLeaderboard(const std::string& leaderboardId) {
    if (!leaderboardId.empty() && isConnected()) gameServices().showLeaderboard(leaderboardId);
}

void DataManager::DM_ShowLeaderboard() {
    // Goes to the service directly, because the overload above ignores an empty identifier.
    if (isConnected()) gameServices().showLeaderboard({});
}

void DataManager::DM_ShowAchievements() {
    if (isConnected()) gameServices().showAchievements();
}

}  // namespace ember
