/*
 * Runs the main menu: its panels, the ways out to other scenes, quitting and the clearing of
 * progress. Two flags record which panel is open, and the back key uses them to choose between
 * closing that panel and leaving the game. Most ways out save the user data before they fade.
 * Clearing progress is the one long operation, and its steps depend on their order.
 */
#include "frontend/menu_scene.h"

#include "core/widgets/button_data.h"
#include "engine/device/system_info.h"
#include "engine/render/animator.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/analytics.h"
#include "services/settings.h"

namespace ember {
namespace {

constexpr float ringDegreesPerSecond = 33;
constexpr float panelXBesideNotch = -467.48f;

// Waits without a time limit, first for the connection and then for a save. The pointer lets each
// frame see the present status.
Routine awaitCloud(const DataManager::CLOUD_STATUS* status) {
    while (*status == DataManager::CLOUD_STATUS::CONNECT) co_await nextFrame();
    while (*status == DataManager::CLOUD_STATUS::PROCESS_SAVE) co_await nextFrame();
}

}  // namespace

Routine MenuScene::Init() {
    co_await awaitDataManager();
    InitLang();
    btn_ClearProgress->EnableButton();
    btnLeaderboard->setButtonEnabled(dataManager->isConnected());
    showOptions();
    // Only x is replaced; y keeps the value from the layout.
    if (dataManager->is_iPhoneX)
        RT_Panel_Main->setAnchoredPosition({panelXBesideNotch, RT_Panel_Main->anchoredPosition().y});
    fadeIn();
}

void MenuScene::onFrame() {
    if (wasBackKeyReleased()) isOptionsMenu || isGraphicsMenu ? closePanel() : ButtonClick_ExitGame();
    // Scaled by the frame's time, so the speed does not depend on the frame rate. At 33 degrees a
    // second a full turn takes about 11 seconds.
    RingTransform->setAngle(RingTransform->angle() + ringDegreesPerSecond * gameTime().delta());
}

void MenuScene::ButtonClick_StartLevelScene() {
    dataManager->SaveUserData(false);
    // Lets the black background receive clicks during the one-second wait in cStartGame.
    ImageBlackBackground->raycastTarget = true;
    startRoutine(cStartGame());
}

Routine MenuScene::cStartGame() {
    co_await gameSeconds(1);
    dataManager->FadeOutMusic();
    fadeOutTo("LevelScene");
}

void MenuScene::ButtonClick_Options() {
    isOptionsMenu = true;
    isGraphicsMenu = false;
}

void MenuScene::ButtonClick_Graphics() {
    isOptionsMenu = false;
    isGraphicsMenu = true;
}

void MenuScene::closePanel() {
    // Equal flags mean that no panel is open, since each of the two button methods sets one flag
    // and clears the other.
    if (isOptionsMenu == isGraphicsMenu) return;
    // The trigger is chosen before the flags are cleared, because it depends on which one was set.
    animator->setTrigger(isOptionsMenu ? "Press_Options_Back" : "Press_Graphics_Back");
    isOptionsMenu = isGraphicsMenu = false;
}

void MenuScene::ButtonClick_MoreGames() {
    analytics().customEvent("ButtonClick_MoreGames");
    openAddress(settings().moreGamesPage);
}

void MenuScene::ButtonClick_ExitGame() {
    dataManager->SaveUserData(false);
    fadeOutTo("");
    startRoutine(QuitDelay());
}

Routine MenuScene::QuitDelay() {
    dataManager->SaveAdsData();
    // Leaves time for the fade that ButtonClick_ExitGame began.
    co_await gameSeconds(0.6f);
    world().quit();
}

Routine MenuScene::QuitRoutine() {
    co_await awaitCloud(&dataManager->CloudStatus_UserData);
    co_await awaitCloud(&dataManager->CloudStatus_UserDataLevels);
    world().quit();
}

void MenuScene::ButtonClick_StartRateScene() {
    dataManager->SaveUserData(false);
    store().setString("rate_scene", "MenuScene");
    // Written out before the scene changes, so the name of this scene is already stored when
    // RateScene starts.
    store().flush();
    fadeOutTo("RateScene");
}

void MenuScene::ButtonClick_Leaderboard() {
    dataManager->DM_ShowLeaderboard(lookUp(dataManager->Dictionary_LeaderBoard, "All"));
}

void MenuScene::ButtonClick_SUPPORT() {
    analytics().customEvent("ButtonClick_Support");
    SendEmail(settings().supportAddress, "Support - " + systemInfo().productName,
              deviceReport(dataManager->GetCoins(), "\r\n"));
}

void MenuScene::ButtonClick_ClearProgress() {
    DataManager& data = *dataManager;
    btn_ClearProgress->DisableButton();
    // Read first, because the removal below empties the whole store and the user data is loaded
    // anew afterwards.
    const int coins = data.GetCoins();

    // The coins must never be off the disk.
    const Store::Batch together;
    // The batch above lives until the method returns, so the removal and both saves at the end
    // fall within it.
    store().removeAll();
    data.DeleteUserData();
    data.DeleteUserDataLevels();
    // Loading comes after both deletions, so that what is read back no longer holds the old
    // progress.
    data.LoadUserData();
    data.LoadUserDataLevels();
    // Bought upgrades must not outlive the stars that paid for them.
    data.LoadUserDataUpgradeStatus();

    data.ModifyUserData = data.ModifyUserDataLevels = true;
    // Gives back the old balance on top of the fresh user data, and has to come before the save
    // that writes it. A player with 250 coins gets 250 added here.
    data.AddCoins(coins);
    data.SaveUserData(true);
    data.SaveUserDataLevels(true);
}

void MenuUp::ShowHideObject() const {
    MenuObject->setActive(!MenuObject->isActive());
}

}  // namespace ember
