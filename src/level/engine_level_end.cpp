/*
 * Closes a level, whether it is won, lost or left. A win completes the score, records the result
 * if it qualifies, opens the next level and saves; a loss stops the level's routine and leaves the
 * player in the options with the saved waves. Both, like a reported quit, send analytics a summary
 * with a stored attempt counter that rises by one per report. Every way out ends in `leaveFor`,
 * which fades to the next scene. Scores are stored as text in the level's `DifficultyData`, so
 * comparing or summing them means parsing first.
 */
#include <algorithm>
#include <span>

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "core/service_keys.h"
#include "engine/audio/audio_source.h"
#include "engine/device/system_info.h"
#include "engine/format/format.h"
#include "engine/format/parse.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/ui/image.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "services/analytics.h"

namespace ember {
namespace {

/// The one achievement that reports its progress; the milestones before it are reached or not.
constexpr int lifetimeKillGoal = killMilestones.back();
// Whole-number division: a goal of 5000, for instance, would make 50 kills one percent.
constexpr int killsPerPercent = lifetimeKillGoal / 100;

// An achievement missing from either table is logged and skipped, and one already open is not sent
// again, so callers may ask for it after every win.
void unlock(const std::string& achievement, float percent = 100) {
    DataManager& data = *Managers::dataManager;
    const auto* identifier = findIn(data.Dictionary_Achivements, achievement);
    const auto* isUnlocked = findIn(data.Dictionary_isAchivementsOpen, achievement);
    if (!identifier || !isUnlocked) return logError("There is no achievement \"{}\"", achievement);
    if (!*isUnlocked) data.DM_UnlockAchivements(*identifier, percent);
}

void submit(const std::string& leaderboard, int score) {
    DataManager& data = *Managers::dataManager;
    const auto* identifier = findIn(data.Dictionary_LeaderBoard, leaderboard);
    if (!identifier) return logError("There is no leaderboard \"{}\"", leaderboard);
    data.DM_SubmitScore(*identifier, score);
}

void reportKills() {
    const int kills = userData().NUNMER_OF_KILLED_ENEMY;
    const float percent = static_cast<float>(kills) / killsPerPercent;
    // Rounding up makes the first kill count as 1 percent, and the cap holds the figure at 100
    // once the goal is passed.
    if (kills > 0) unlock(killsKey(lifetimeKillGoal), std::ceil(std::min(percent, 100.0f)));
    for (const int milestone : std::span(killMilestones).first(killMilestones.size() - 1))
        if (kills >= milestone) unlock(killsKey(milestone));
}

int scoreIn(const DifficultyData& result) {
    return toInt(lookUp(result.Dictionary_Data, "score"));
}

// Adds the stored scores of every level at every difficulty, so a new result must be in the
// dictionary before this is called.
int campaignScore() {
    int total = 0;
    for (const auto& [name, level] : Managers::dataManager->Dictionary_LevelData)
        for (const auto difficulty : DataManagerDefine::difficulties)
            total = saturatingAdd(total, scoreIn(lookUp(level.Dictionary_DifficultyData, difficulty)));
    return total;
}

// The next level is the one that follows in the dictionary's order. An unknown name or the last
// level opens nothing.
void openLevelAfter(const std::string& name) {
    auto& levels = Managers::dataManager->Dictionary_LevelData;
    auto level = levels.find(name);
    if (level != levels.end() && ++level != levels.end()) level.value().Status = DataManagerDefine::STR_OPEN;
}

/// What analytics learns when a level is won or left.
AnalyticsParameters summaryOf(const EngineLevel& level, int attempts) {
    // `loseLevel` removes the "Health" entry by its name, so the two spellings must stay the same.
    return {{"Wave", level.CurrentWave},
            {"Difficulty", level.SelectedDifficulty},
            {"Health", level.GetHealth()},
            {"Money", level.GetMoney()},
            {"Coins", Managers::dataManager->GetCoins()},
            {"Attempts", attempts},
            {"Duration", level.playDuration()},
            {"Version", systemInfo().version}};
}

}  // namespace

// A remaining boss outweighs lost lives: with `CountBoss` 1 the result is 1 star even if
// `HealthSpent` is 0. Three stars coincide with `isFlawless`.
int EngineLevel::stars() const {
    return CountBoss != 0 ? 1 : HealthSpent != 0 ? 2 : 3;
}

// The order matters: the end scores are added before the comparison with the stored score, and the
// records are changed before they are saved.
void EngineLevel::LevelEnd() {
    DataManager& data = *Managers::dataManager;
    addEndScores();

    DifficultyData& result =
        lookUp(lookUp(data.Dictionary_LevelData, CurrentLevelName).Dictionary_DifficultyData, SelectedDifficulty);
    if (isFlawless()) {
        std::string& marker = lookUp(result.Dictionary_Data, "achivements");
        // Only a marker that reads as 0 is set, so any other value already stored there is kept.
        if (parseInt(marker) == 0) marker = "1";
        unlock(serviceKey());
    }
    reportKills();
    // A flawless win is recorded whatever its score, so 8000 would replace a stored 9000. Any
    // other win must at least equal the stored score.
    if (isFlawless() || scores >= scoreIn(result)) recordIn(result);
    openLevelAfter(CurrentLevelName);
    SetLabelInfo_Wave(fmt::format("{} {}", text("HIGH_SCORE"), formatDigits("### ### ### ###", scores)));

    data.SaveUserData(true);
    data.SaveUserDataLevels(true);
    analytics().levelComplete(levelNumber(), summaryOf(*this, countAttempt("GameVictory")));
    if (isStarted())
        ToGameLog("victory", fmt::format("money = {}; health = {}; coins = {};", Money, Health, data.GetCoins()));
}

void EngineLevel::addEndScores() {
    constexpr int unit = EngineDefine::MAX_COEFF_SCORES;
    // The subtraction is done by a saturating sum, with the negation in 64 bits so that no `int`
    // value overflows it. At least one life is counted: with 20 full lives and 3 spent, 17 are
    // kept and 18 units are added.
    const int livesKept = std::max(saturatingAdd(DataLevel::HealthFull(), -std::int64_t{HealthSpent}), 1);
    AddScore(truncateToInt((livesKept + 1.0) * unit));

    const float timeCap = Managers::dataLevel->GamePlayTimeMax;
    // Speed earns between one and two units: two for no time at all, 1.5 at half the cap, and one
    // at the cap or beyond.
    AddScore(truncateToInt((2 - std::min(GamePlayTime, timeCap) / timeCap) * unit));
    scores = std::max(scores, 1);
}

// Overwrites the earlier result as a whole. The score is written first because `campaignScore`
// reads it back for the total.
void EngineLevel::recordIn(DifficultyData& result) {
    result.Dictionary_Data["score"] = std::to_string(scores);
    result.Dictionary_Data["health"] = std::to_string(Health);
    result.Dictionary_Data["time"] = formatFloat(GetElapsedGameTime());
    result.Dictionary_Data["award"] = std::to_string(stars());
    result.isDisplay = true;
    Managers::dataManager->ModifyUserDataLevels = true;

    submit(serviceKey(), scores);
    submit(totalScoreKey, campaignScore());
}

void EngineLevel::loseLevel() {
    // Set before the options open, so that `ButtonClick_RESUME_BG` cannot close them again and
    // return to the lost battle.
    isGameOver = true;
    Managers::isGameWork();
    _StartEngine.stop();
    Managers::engineAudio->MusicFx->stop();

    // The button toggles, so it is pressed only when the options are closed; this also stops game
    // time.
    if (!isOptions) ButtonClick_OPTIONS();
    ButtonClick_GameLoad();
    SetButtonResumeGame(false);

    AnalyticsParameters summary = summaryOf(*this, countAttempt("GameOver"));
    std::erase_if(summary, [](const AnalyticsParameter& parameter) { return parameter.name == "Health"; });
    analytics().levelFail(levelNumber(), summary);
    if (isStarted())
        ToGameLog("gameover", fmt::format("wave = {}; money = {}; coins = {};", CurrentWave, Money,
                                          Managers::dataManager->GetCoins()));
}

void EngineLevel::ButtonClick_ExitGame() {
    Managers::dataManager->FadeOutMusic();
    saveBeforeLeaving();
    store().setString(EngineDefine::RATE_NEXT_SCENE, "LevelScene");
    store().flush();
    // The rating scene comes up only after a finished level and while the store has no
    // `IS_RATE_GAME` entry. It is for that detour that the scene to follow is stored above.
    leaveFor(isLevelEnd && !store().has(EngineDefine::IS_RATE_GAME) ? "RateScene" : "LevelScene");
}

void EngineLevel::ButtonClick_ExitGame_UI() {
    reportQuit("Exit");
    ButtonClick_ExitGame();
}

void EngineLevel::ButtonClick_RestartLevel() {
    Managers::dataManager->isContinueLoadLevel = false;
    // After a loss the run has already been reported as failed, so it is not counted as a quit
    // too.
    if (!isGameOver) reportQuit("Restart");
    leaveFor(world().activeScene());
}

void EngineLevel::reportQuit(std::string_view counter) {
    analytics().levelQuit(levelNumber(), summaryOf(*this, countAttempt(counter)));
}

void EngineLevel::saveBeforeLeaving() {
    Managers::dataManager->SaveAdsData();
    store().flush();
    Managers::dataManager->SaveUserData(false);
}

void EngineLevel::leaveFor(const std::string& scene) {
    // Set directly, without the messages and sprites of `ButtonClick_PAUSE`. It makes
    // `StartGameTime` return early, so closing the options during the fade does not set time
    // running.
    isPause = true;
    // No second way out may be chosen during the fade.
    ImageBlackBackground->raycastTarget = true;
    startRoutine(Managers::dataManager->FadeTransitionScene(ImageBlackBackground, 1, scene));
}

}  // namespace ember
