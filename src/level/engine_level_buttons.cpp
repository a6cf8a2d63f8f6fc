/*
 * Handles the pause, options and speed buttons and the look of the wave button, and turns presses
 * into the pace of game time. A press on pause or options flips its flag, repaints both copies of
 * the button, then calls `StopGameTime` or `StartGameTime`, which set the scale of the shared game
 * clock. `StartGameTime` reads both flags, so a flag must change before the call. The chosen speed
 * lives apart in `GameSpeedStatus`, so it outlasts a stop.
 */
#include "core/data_manager.h"
#include "core/game_event_define.h"
#include "core/managers.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "level/engine_level.h"
#include "strikes/engine_shop.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

using enum GAME_SPEED_STATUS;

// Only the override changes, so each button keeps its own sprite underneath; `dress` replaces
// both.
void overlay(const Sprite& sprite, Button& button, Button& twin) {
    button.image().overrideSprite = twin.image().overrideSprite = sprite;
}

void dress(const Sprite& sprite, Button& button, Button& twin) {
    button.image().sprite = twin.image().sprite = sprite;
    overlay(sprite, button, twin);
}

}  // namespace

void EngineLevel::ButtonClick_PAUSE() {
    if (userData().DisplayFPS) resetFrameRate();

    isPause = !isPause;
    messenger().broadcast(GameEventDefine::LEVEL_BUTTON_CLICK_PAUSE, isPause);
    dress(isPause ? BUTTON_SPRITE_PAUSE_ON : BUTTON_SPRITE_PAUSE_OFF, *buttonPause, *buttonPause2);
    isPause ? StopGameTime() : StartGameTime();

    if (!Managers::engineTower->Dictionary_RuntimeTower.empty())
        messenger().broadcast(GameEventDefine::TOWER_BASE_RADIUS, isPause);
    // With the toggle on and the first wave not yet called, a pause made for the shop shows no
    // markers, while every resume hides them, since `isPause` is then false.
    const bool pausesForShop = isPause && Managers::engineShop->isShop;
    if (!pausesForShop && !isFirstWave && ShowPathToggle->isOn()) ShowPathUnitEnemy(isPause);
    Managers::isGameWork();
}

void EngineLevel::ButtonClick_OPTIONS() {
    isOptions = !isOptions;
    messenger().broadcast(GameEventDefine::LEVEL_BUTTON_CLICK_SETTING, isOptions);
    dress(isOptions ? BUTTON_SPRITE_OPTIONS_ON : BUTTON_SPRITE_OPTIONS_OFF, *buttonOptions, *buttonOptions2);
    isOptions ? ShowPanelSetting() : HidePanelSetting();
    isOptions ? StopGameTime() : StartGameTime();

    UpdateUIButtonGameLoad();
    Managers::dataManager->SaveAdsData();
    Managers::isGameWork();
}

void EngineLevel::ButtonClick_RESUME_BG() {
    if (PanelGameLoadWave->isActive())
        ButtonClick_GameLoad_Back();
    else if (!isLevelEnd && !isGameOver)
        ButtonClick_OPTIONS();
}

// `ButtonClick_OPTIONS` is a toggle: called with the options already open, it would close them and
// could set time running. Hence it is pressed only when neither pause, options nor shop is on.
void EngineLevel::AppPause() {
    if (!Managers::engineLevel || !Managers::dataManager || !Managers::engineShop) return;
    if (!isStarted() || !Managers::dataManager->isStarted()) return;
    if (!isOptions && !isPause && !Managers::engineShop->isShop) ButtonClick_OPTIONS();
}

void EngineLevel::ButtonClick_ShowPathToggle() {
    store().setInt(EngineDefine::PANEL_SHOW_PATH_TOGGLE, ShowPathToggle->isOn());
    if (!isFirstWave && isPause) ShowPathUnitEnemy(ShowPathToggle->isOn());
    store().flush();
}

// From `GAME_SPEED_STOP` the first press gives the normal speed. While time is held only the
// status and the sprites change; `StartGameTime` applies the new speed later.
void EngineLevel::ButtonClick_SPEED() {
    GameSpeedStatus = GameSpeedStatus == GAME_SPEED_NORMAL ? GAME_SPEED_HIGH : GAME_SPEED_NORMAL;
    if (!isPause && !isOptions) UpdateGameSpeed();
    UpdateUI_ButtonSpeed();
}

void EngineLevel::GameSpeed() {
    if (!Managers::dataManager) return;
    userData().GameSpeed = SliderSpeed->value();
    Managers::dataManager->ModifyUserData = true;
}

// Any status but the normal one, `GAME_SPEED_STOP` included, takes the player's fast speed.
void EngineLevel::UpdateGameSpeed() {
    gameTime().scale = GameSpeedStatus == GAME_SPEED_NORMAL ? 1 : userData().GameSpeed;
}

void EngineLevel::NormalGameTime() {
    GameSpeedStatus = GAME_SPEED_NORMAL;
    UpdateGameSpeed();
}

// With the flicker on, the first stop moves true into the saved flag. A second stop finds false,
// and `|=` keeps the saved true that a plain assignment would lose.
void EngineLevel::StopGameTime() {
    // Time may be stopped twice over, by the pause and then by the options.
    save_isButtonWaveFlicker |= std::exchange(isButtonWaveFlicker, false);
    gameTime().scale = 0;
}

// With pause and options both on, ending one returns early here and ending the other restarts
// time.
void EngineLevel::StartGameTime() {
    if (isPause || isOptions) return;
    UpdateGameSpeed();
    isButtonWaveFlicker |= save_isButtonWaveFlicker;
}

void EngineLevel::UpdateUI_ButtonSpeed() {
    if (GameSpeedStatus == GAME_SPEED_STOP) return;
    dress(GameSpeedStatus == GAME_SPEED_HIGH ? BUTTON_SPRITE_SPEED_ON : BUTTON_SPRITE_SPEED_OFF, *buttonSpeed,
          *buttonSpeed2);
}

void EngineLevel::SetButtonWave(bool isActive) {
    buttonWave->setInteractable(isActive);
    buttonWave2->setInteractable(isActive);
    overlay(isActive ? BUTTON_SPRITE_WAVE_OFF : BUTTON_SPRITE_WAVE_ON, *buttonWave, *buttonWave2);
}

void EngineLevel::flickerWaveButton() {
    ButtonWaveAnimationTimeLeft -= gameTime().delta();
    if (ButtonWaveAnimationTimeLeft >= 0) return;

    // The timer restarts from the full interval, so any overshoot is dropped. The index runs 0, 1,
    // 0, which shows on, off, on.
    ButtonWaveAnimationTimeLeft = ButtonWaveAnimationTime;
    overlay(ButtonWaveAnimationFrameIndex == 0 ? BUTTON_SPRITE_WAVE_ON : BUTTON_SPRITE_WAVE_OFF, *buttonWave,
            *buttonWave2);
    ButtonWaveAnimationFrameIndex = 1 - ButtonWaveAnimationFrameIndex;
}

void EngineLevel::SetButtonResumeGame(bool isActive) {
    Button_ResumeGame->setInteractable(isActive);
    Button_ResumeGame->object().setActive(isActive);
}

}  // namespace ember
