/*
 * Carries out commands on placed towers, whether they come from the panel, the keys or a shake of
 * the device. Commands on the selected tower check that there is one and, where it matters, its
 * state; they then act and enter themselves in the game log with the tower's kind and position.
 * GlobalHellFire and detectShake go through the registry instead, by way of joinHellFire. The
 * voices for finished work and for hell-fire are spaced by real time, not game time.
 */
#include <array>

#include "core/data_manager.h"
#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// By target mode.
constexpr std::array modeEvents{"set optimal", "set nearesttower", "set nearestpath", "set strong", "set weak"};

constexpr float shakeCoolDown = 3;

void say(AudioClip EngineAudio::*voice) {
    EngineAudio& audio = *Managers::engineAudio;
    audio.playVoice(audio.*voice);
}

// 0 stands for never announced, so the first one is due even right after the start.
bool isVoiceDue(float lastTime, float leastGap) {
    return lastTime == 0 || gameTime().realNow() - lastTime > leastGap;
}

/// Requests hell-fire of a tower that is ready and has something to fire it at.
bool joinHellFire(Tower& tower) {
    const bool joins = tower.CheckCurrentTarget() && tower.isHellFireReady() && tower.status == UnitStatus::Working;
    if (joins) tower.TowerHellFire();
    return joins;
}

}  // namespace

void EngineTower::setTargetMode(SEARCH_TARGET_TYPE mode) {
    if (!selectedTower) return;
    selectedTower->typeSearchTarget = mode;
    ShowTowerInfo();
    selectedTower->ResetTarget();
    // The mode's number picks the event, so modeEvents must keep the order of the enum.
    logCommand(modeEvents[static_cast<std::size_t>(mode)], *selectedTower);
}

void EngineTower::ButtonClick_TowerChangePriorityTargetType(int numberPriority) {
    if (!selectedTower) return;
    Tower& tower = *selectedTower;
    tower.NextTargetTypePriority(numberPriority);
    ShowTowerInfo();
    tower.ResetTarget();
    if (isStarted())
        Managers::engineLevel->ToGameLog("set priority", tower.UnitName, numberPriority, tower.VirtualPosition);
}

bool EngineTower::canUpgrade(const Tower& tower) const {
    return !tower.isAtLastStage() && tower.status == UnitStatus::Working &&
           tower.StatusHellFire != HELLFIRE_STATUS::FIRE &&
           Managers::engineLevel->GetMoney() >= tower.GetPriceUpgrade();
}

void EngineTower::ButtonClick_Upgrade() {
    if (!selectedTower || !canUpgrade(*selectedTower)) return;
    say(&EngineAudio::VOICE_UPDATE);
    Managers::engineLevel->AddMoney(-selectedTower->GetPriceUpgrade());
    selectedTower->SetUpgradeTower();
    logCommand("upgrade", *selectedTower);
    rightPanelHide();
}

void EngineTower::TowerUpgradeCompleteHandler(IUnitBase& towerItem) {
    const Tower* tower = towerItem._Tower();
    if (!tower) return;
    if (isVoiceDue(lastTimeVOICE_UPDATE, MinVOICE_UPDATE))
        say(tower->UpgradeStage <= 0 ? &EngineAudio::VOICE_CONSTRUCTION_COMPLETE : &EngineAudio::VOICE_UPDATE_COMPLETE);
    // Noted even when nothing was said: of completions at 10.0, 10.2 and 10.4 seconds, only the
    // first is announced.
    lastTimeVOICE_UPDATE = gameTime().realNow();
    if (selectedTower == tower) ShowTowerInfo();
}

void EngineTower::ButtonClick_Sale() {
    if (!selectedTower || selectedTower->status != UnitStatus::Working) return;
    say(&EngineAudio::VOICE_SALE);
    selectedTower->sellTower();
    logCommand("sale", *selectedTower);
    // Comes after the log entry, because hiding the panel can clear selectedTower.
    rightPanelHide();
}

void EngineTower::ButtonClick_HellFire() {
    if (!selectedTower || !selectedTower->isHellFireReady()) return;
    logCommand("hellfire", *selectedTower);
    selectedTower->TowerHellFire();
    announceHellFire();
    // Noted after the announcement; before it, the gap would be almost nothing and the voice would
    // stay silent.
    lastTimeVOICE_HELLFIRE = gameTime().realNow();
    rightPanelHide();
}

void EngineTower::ButtonClick_CheckBoxAutoHellFire() {
    setAutoHellFire(CheckBoxAutoHellFire->isOn());
}

// A replay must know of the switch, or the tower that burns in the recorded game stays cold in the replay. A reader of
// the log that does not know the event passes it over.
void EngineTower::setAutoHellFire(bool isOn) {
    if (!selectedTower) return;
    Tower& tower = *selectedTower;
    tower.AutoHellFire = isOn;
    if (isStarted())
        Managers::engineLevel->ToGameLog("autohellfire", tower.UnitName, isOn ? 1 : 0, tower.VirtualPosition);
}

void EngineTower::GlobalHellFire(std::string_view towerName) {
    bool hasAnyJoined = false;
    // The |= calls joinHellFire for each match, where a short-circuiting || would stop at the
    // first that fires.
    for (Tower* tower : towers())
        if (tower->UnitName == towerName) hasAnyJoined |= joinHellFire(*tower);
    if (hasAnyJoined) announceHellFire();
}

void EngineTower::announceHellFire() const {
    if (isVoiceDue(lastTimeVOICE_HELLFIRE, MinVOICE_HELLFIRE)) say(&EngineAudio::VOICE_HELLFIRE);
}

void EngineTower::logCommand(std::string_view event, const Tower& tower) const {
    if (isStarted()) Managers::engineLevel->ToGameLog(event, tower.UnitName, tower.VirtualPosition);
}

void EngineTower::readCommandKeys() {
    const auto isCalledFor = [](Key key, const ButtonData& button) {
        return input().wasReleased(key) && button.btn->isInteractable();
    };
    if (input().wasReleased(Key::Q)) {
        const std::size_t next = static_cast<std::size_t>(selectedTower->typeSearchTarget) + 1;
        // Goes round in a ring: after 4, "set weak", comes 5 % 5 = 0, "set optimal".
        setTargetMode(static_cast<SEARCH_TARGET_TYPE>(next % modeEvents.size()));
    }
    // An earlier key in the same frame may have deselected the tower, so each command checks the
    // selection for itself.
    if (isCalledFor(Key::E, *button_Upgrade)) ButtonClick_Upgrade();
    if (isCalledFor(Key::F, *button_HellFire)) ButtonClick_HellFire();
    if (isCalledFor(Key::Backspace, *button_Sale)) ButtonClick_Sale();
}

void EngineTower::setUpShake() {
    const auto& options = userData();
    EnableShake = options.EnableShake;
    // Squared once, to be compared with a squared length without taking a root: 2 becomes 4. A
    // second call would make it 16.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // One over the frame rate, so the average follows at about the same pace in seconds at 60
    // frames as at 30.
    lowPassFilterFactor = options.Enable60FPS ? 1.0f / 60 : 1.0f / 30;
    // Starts from the present reading; from zero, gravity itself would look like a jolt.
    lowPassValue = input().acceleration();
}

void EngineTower::detectShake() {
    const Vec3 acceleration = input().acceleration();
    lowPassValue = lerp(lowPassValue, acceleration, lowPassFilterFactor);
    const Vec3 deltaAcceleration = acceleration - lowPassValue;
    if (squaredLength(deltaAcceleration) >= shakeDetectionThreshold && startSnake <= 0) {
        startSnake = shakeCoolDown;
        for (Tower* tower : towers()) joinHellFire(*tower);
    }
    // Runs down only while detectShake is called, so a pause also holds up the three seconds.
    startSnake -= gameTime().realDelta();
}

}  // namespace ember
