/*
 * Runs the level map from loading to the start of a level. Init waits for the data manager and the
 * cloud documents, opens what has been won, builds the cards and only then accepts the unlock
 * gesture. The chosen level and difficulty live in the data manager's UserData, which the buttons,
 * the cards and the scenes that follow share. Choices only mark the records as modified;
 * saveRecords asks for them to be written when the player goes back or starts a level.
 */
#include "frontend/level_scene.h"

#include "core/texts.h"
#include "core/widgets/button_data.h"
#include "engine/audio/audio_source.h"
#include "engine/format/parse.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "frontend/ads_show_scene.h"
#include "frontend/map_icon_data.h"

namespace ember {
namespace {

using DataManagerDefine::STR_CLOSE;
using DataManagerDefine::STR_OPEN;
using CloudStatus = DataManager::CLOUD_STATUS;

/// A document that stays busy for too long is given up.
Routine outwait(CloudStatus* status, CloudStatus busy) {
    // In seconds. The status is reached through a pointer because it changes elsewhere while this
    // routine is suspended, so it is read afresh after each frame.
    constexpr float patience = 4;
    for (float secondsLeft = patience; *status == busy;) {
        co_await nextFrame();
        secondsLeft -= gameTime().realDelta();
        if (secondsLeft < 0 && *status == busy) *status = CloudStatus::ERROR;
    }
}

// Each wait has its own four seconds, so one document can hold the scene for about eight. If the
// read is given up, the status is ERROR and the wait for the save ends at once.
Routine awaitCloud(CloudStatus* status) {
    co_await outwait(status, CloudStatus::PROCESS_READ);
    co_await outwait(status, CloudStatus::PROCESS_SAVE);
}

// One difficulty with a score of at least 1 makes the level count as won. Records without a score
// are passed over.
bool hasScore(const LevelData& level) {
    return std::ranges::any_of(level.Dictionary_DifficultyData, [](const auto& entry) {
        const auto* score = findIn(entry.second.Dictionary_Data, "score");
        return score && toInt(*score) >= 1;
    });
}

/// The testers' way into a closed level: four fingers, or the keys 1 to 4 together.
bool isUnlockGestureMade() {
    const auto touches = input().touches();
    // One of the four touches must have begun in this frame, so resting fingers do not trigger
    // again. The keys do report in each frame while held, which is harmless because
    // unlockCurrentLevel ignores a level that is not closed.
    if (touches.size() == 4 && std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return true;
    return std::ranges::all_of(std::array{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4},
                               [](Key key) { return input().isHeld(key); });
}

}  // namespace

Routine LevelScene::Init() {
    co_await awaitDataManager();
    InitLang();
    btnLeaderboard->setButtonEnabled(dataManager->isConnected());
    btnAchivements->setButtonEnabled(dataManager->isConnected());

    // The cards come after the wait: a cloud copy may bring other levels.
    co_await awaitCloud(&dataManager->CloudStatus_UserData);
    co_await awaitCloud(&dataManager->CloudStatus_UserDataLevels);
    MusicFx->play();
    // Has to come before the cards are made: addCard reads the status to decide on the lock, and
    // UpdateLevelItems fills in open levels only.
    openLevelsAfterWins();
    layOutCards();
    UpdateLevelItems();
    startSnap();
    SelectedLevel(dataManager->UserData.CurrentLevelName);
    label_Stars->text = std::to_string(dataManager->GetStars());

    // From here on onFrame may act on the current level, since its data has arrived and its card
    // exists.
    isInit = true;
    fadeIn();
    readAchievements();
}

void LevelScene::InitLang() {
    const std::pair<Ref<Label>, const char*> captions[] = {
        {label_Back, "LABEL_BACK"},
        {label_Play, "LABEL_PLAY"},
        {label_Continue, "LABEL_CONTINUE"},
        {label_Upgrade, "LABEL_UPGRADE"},
        {label_Easy, "LABEL_EASY"},
        {label_Medium, "LABEL_MEDIUM"},
        {label_Hard, "LABEL_HARD"},
        {label_Nightmage, "LABEL_NIGHTMARE"},
        {label_Leaderboard, "LABEL_LEADERBOARD"},
        {label_Achivements, "LABEL_ACHIVEMENTS"},
    };
    for (const auto& [label, key] : captions) {
        label->text = text(key);
        applyFontShadow(*label);
    }
}

// Relies on the map holding the levels in the order of the campaign, and opens the closed level
// that comes next after a won one.
void LevelScene::openLevelsAfterWins() {
    LevelProgress& levels = dataManager->Dictionary_LevelData;
    bool followsWin = false;
    for (auto entry = levels.begin(); entry != levels.end(); ++entry) {
        LevelData& level = entry.value();
        if (level.Status == STR_OPEN) {
            followsWin = hasScore(level);
        } else if (level.Status == STR_CLOSE && std::exchange(followsWin, false)) {
            level.Status = STR_OPEN;
            dataManager->ModifyUserDataLevels = true;
            dataManager->SaveUserDataLevels(false);
        }
    }
}

void LevelScene::readAchievements() {
    // Only a stored 1 counts as open.
    for (const auto& [key, identifier] : dataManager->Dictionary_Achivements)
        dataManager->Dictionary_isAchivementsOpen[key] = store().getInt(".achivement_" + identifier) == 1;
}

void LevelScene::onFrame() {
    if (wasBackKeyReleased()) ButtonClick_Back();
    if (isInit && isUnlockGestureMade()) unlockCurrentLevel();
}

// Returns a reference into the map, so a status written through it changes the stored record
// itself.
LevelData& LevelScene::currentLevel() const {
    return lookUp(dataManager->Dictionary_LevelData, dataManager->UserData.CurrentLevelName);
}

// Continuing needs two records: the marker with the wave's number and the save of that very wave.
// If the marker says "7" but no save for wave 7 exists, the result is empty.
std::optional<int> LevelScene::lastSavedWave() const {
    const std::string& levelName = dataManager->UserData.CurrentLevelName;
    const std::string marker = dataManager->GetLevelSaveName(levelName) + ".lastwavesavegame";
    if (!dataManager->isSoundStoreRecord(marker)) return std::nullopt;
    const int wave = toInt(dataManager->LoadStoreRecord(marker, "1"));
    // One that the level would refuse is no place to continue from.
    if (!dataManager->isSoundStoreRecord(dataManager->GetLevelSaveName(levelName, wave))) return std::nullopt;
    return wave;
}

void LevelScene::SelectedLevel(const std::string& levelName) {
    dataManager->UserData.CurrentLevelName = levelName;
    dataManager->ModifyUserData = true;
    const bool isOpen = currentLevel().Status == STR_OPEN;
    btnPlay->setButtonEnabled(isOpen);
    // Having a saved wave is not enough: the level must be open as well. An optional counts as
    // true even when it holds wave 0.
    btnContinue->setButtonEnabled(isOpen && lastSavedWave());
}

void LevelScene::SelectedLevel(int page) {
    // Page 1 is the card at index 0. Page 0 would wrap to a huge index, so at() throws for it just
    // as for a page past the last card.
    SelectedLevel(MapIconDataList.at(static_cast<std::size_t>(page - 1))->LevelName);
}

void LevelScene::selectDifficulty(const char* difficulty) {
    dataManager->UserData.SelectedDifficulty = difficulty;
    dataManager->ModifyUserData = true;
    UpdateLevelItems();
    // The level stays the same, but it is selected again because the Continue button depends on
    // the saves of the new difficulty.
    SelectedLevel(dataManager->UserData.CurrentLevelName);
}

void LevelScene::unlockCurrentLevel() {
    if (currentLevel().Status != STR_CLOSE) return;
    currentLevel().Status = STR_OPEN;
    dataManager->ModifyUserDataLevels = true;
    // Selecting the level again enables Play, and refreshing its card takes the lock away.
    SelectedLevel(dataManager->UserData.CurrentLevelName);
    UpdateLevelItems(dataManager->UserData.CurrentLevelName);
}

void LevelScene::ButtonClick_PlayGame() {
    if (currentLevel().Status == STR_OPEN && btnPlay->btn->isInteractable()) startLevel(std::nullopt);
}

void LevelScene::ButtonClick_Continue() {
    if (!btnContinue->btn->isInteractable()) return;
    // The wave is looked up anew at the click, and nothing starts if its save is gone by then.
    if (const auto wave = lastSavedWave()) startLevel(wave);
}

void LevelScene::ButtonClick_Back() {
    saveRecords();
    fadeOutTo("MenuScene");
}

void LevelScene::ButtonClick_Leaderboard() {
    const UserDataList& user = dataManager->UserData;
    // Boards are keyed by level name, a space and difficulty. If there is no such entry, or it is
    // blank, the call without a board is made instead.
    const auto* board =
        findIn(dataManager->Dictionary_LeaderBoard, user.CurrentLevelName + " " + user.SelectedDifficulty);
    board && !board->empty() ? dataManager->DM_ShowLeaderboard(*board) : dataManager->DM_ShowLeaderboard();
}

void LevelScene::saveRecords() {
    dataManager->SaveUserData(false);
    dataManager->SaveUserDataLevels(false);
}

void LevelScene::startLevel(std::optional<int> savedWave) {
    saveRecords();
    // The flag is needed beside the number, because a wave of 0 and no wave at all both leave
    // WaveNumberLoadLevel at 0.
    dataManager->isContinueLoadLevel = savedWave.has_value();
    dataManager->WaveNumberLoadLevel = savedWave.value_or(0);
    LoadLevel();
}

void LevelScene::LoadLevel() {
    dataManager->FadeOutMusic();
    if (dataManager->isRemoveAds || !AdsShowScene::isAdvertDue(*dataManager)) return fadeOutTo("LoadScene");
    // The advert scene comes in between, so the scene meant to follow is noted before the fade.
    dataManager->LoadGameSceneName = "LoadScene";
    fadeOutTo("AdsShowScene");
}

}  // namespace ember
