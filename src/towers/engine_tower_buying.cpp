/*
 * Lets the player buy a tower by dragging it from a button or with a digit key.
 * ButtonClick_TOWER_BUY marks the kind as taken and starts RoutineCreatedTower, which picks a
 * tower up, moves it once a frame while a key is held, and drops it. The drop either passes it to
 * TowerCreateHandler, where the money is taken, or destroys it. Nothing is paid before that, so
 * the money is checked at the start and again throughout the drag. A change of money also
 * refreshes the buttons and the open panel.
 */
#include <algorithm>
#include <ranges>

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/game_event_define.h"
#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

bool isBuyKeyHeld(int index) {
    return input().isHeld(Key::Digit1 + index) || input().isHeld(Key::Keypad1 + index);
}

// The mouse and the digit keys count alike, so a drag goes on while any one of them is down,
// whichever began it.
bool isDragHeld() {
    return input().isHeld(Key::MouseLeft) ||
           std::ranges::any_of(std::views::iota(0, int{EngineTower::towersByKey.size()}), isBuyKeyHeld);
}

void showGrid(bool isShown) {
    if (Managers::dataLevel->SpriteGrid) Managers::dataLevel->SpriteGrid->setActive(isShown);
}

bool canAfford(const TowerData& record) {
    return Managers::engineLevel->GetMoney() >= record.Price;
}

}  // namespace

void EngineTower::InitButtonTowers() {
    for (const auto& [name, record] : Dictionary_TowerData) {
        if (!record.btnData || record.btnData->isLock || !record.btnData->Label1) continue;
        if (canAfford(record))
            record.btnData->EnableButton();
        else
            record.btnData->DisableButton();
    }
}

void EngineTower::EventChangeMoney() {
    // A change that comes before these managers exist is passed over, as the buttons are set by
    // the level's money.
    if (!Managers::engineAudio || !Managers::engineLevel) return;
    InitButtonTowers();
    if (selectedTower && rightPanelIsEnable()) ShowTowerInfo();
}

void EngineTower::readBuyKeys() {
    for (int index = 0; index < std::ssize(towersByKey); ++index)
        if (isBuyKeyHeld(index)) ButtonClick_TOWER_BUY(towersByKey[index]);
}

bool EngineTower::canBuy(std::string_view towerName) const {
    const TowerData* record = findIn(Dictionary_TowerData, towerName);
    // The isButtonPress check matters for held keys: readBuyKeys asks again every frame, and
    // without it each frame would start another drag.
    return record && record->btnData && record->btnData->btn->isInteractable() && !record->isButtonPress &&
           canAfford(*record);
}

void EngineTower::ButtonClick_TOWER_BUY(std::string_view towerName) {
    if (Managers::engineLevel->isOptions || Managers::engineLevel->isGameOver || !canBuy(towerName)) return;
    lookUp(Dictionary_TowerData, towerName).isButtonPress = true;
    startRoutine(RoutineCreatedTower(std::string(towerName)));
    Managers::engineAudio->playSound(Managers::engineAudio->SOUND_BUILDING);
}

// The name is taken by value because the routine outlives the call that starts it; a view could
// dangle after the first wait.
Routine EngineTower::RoutineCreatedTower(std::string towerName) {
    EngineLevel& level = *Managers::engineLevel;
    const bool isPanelShow = level.isPanelShow;
    const Ref<Tower> formerlySelected = selectedTower;
    level.setPanel(Panel::TowerInfo, false);
    showGrid(true);

    Ref<Tower> createdTower;
    const Vec2 pressedAt = input().mousePosition();
    bool isDragged = false;
    while (isDragHeld()) {
        // Once past 12 pixels it stays a drag, even if the pointer returns to where it was
        // pressed.
        isDragged = isDragged || distance(input().mousePosition(), pressedAt) > leastDragPixels;
        const Vec2 point = level.CameraMain->screenToWorld(input().mousePosition());
        // Created inside the loop, so that a press already released leaves no tower behind.
        if (!createdTower) createdTower = pickUp(towerName, point);
        drag(*createdTower, point);
        co_await nextFrame();
    }

    hideRingsAfterDrag();
    // A pause leaves the rings alone, but nothing would ever hide the range of the tower that lost the selection.
    if (formerlySelected && formerlySelected != selectedTower) formerlySelected->HideRadius();
    const bool isBuilt = createdTower && drop(*createdTower);
    // A click, the desktop's habit, builds nothing: it is told how.
    if (!isBuilt && !isDragged) level.ShowBuildHint();
    if (userData().AutoHidePanels && isPanelShow) level.ShowPanels(true);
    lookUp(Dictionary_TowerData, towerName).isButtonPress = false;
    showGrid(false);
}

Tower& EngineTower::pickUp(const std::string& towerName, Vec2 point) {
    Tower& tower = createTower(towerName, point);
    tower.isInHand = true;
    tower.Init();
    selectedTower = tower;
    if (!Dictionary_RuntimeTower.empty()) messenger().broadcast(GameEventDefine::TOWER_BASE_RADIUS, true);
    return tower;
}

void EngineTower::drag(Tower& tower, Vec2 point) {
    // Eases towards the pointer in real time: a frame of 0.02 seconds covers half of the gap.
    // VirtualPosition keeps the exact point for the drop.
    tower.object().setPosition(lerp(tower.object().position(), point, gameTime().realDelta() * 25));
    tower.VirtualPosition = point;
    // Called for the colour of the rings; the answer itself counts only in the drop.
    canBuild(tower);
    if (userData().AutoHidePanels && !CheckContainsPanelWeapon(point)) Managers::engineLevel->PanelWeaponHide(true);
}

void EngineTower::hideRingsAfterDrag() {
    if (Managers::engineLevel->isPause || Dictionary_RuntimeTower.empty()) return;
    messenger().broadcast(GameEventDefine::TOWER_BASE_RADIUS, false);
    // Fire-balls are registered too, and do not listen to this one.
    if (messenger().hasListener(GameEventDefine::TOWER_RADIUS))
        messenger().broadcast(GameEventDefine::TOWER_RADIUS, false);
}

bool EngineTower::drop(Tower& tower) {
    // The eased position may lag behind the pointer, and the ground is checked where the tower
    // stands.
    tower.object().setPosition(tower.VirtualPosition);
    // A drag that outlasts the battle builds nothing: its ticks are no longer counted, so neither the battle nor its
    // log could tell when the tower came.
    const EngineLevel& level = *Managers::engineLevel;
    if (!level.isGameOver && !level.isLevelEnd && canBuild(tower)) {
        tower.settleFromHand();
        TowerCreateHandler(tower, true);
        logCommand("build", tower);
        return true;
    }
    Managers::engineAudio->playSound(Managers::engineAudio->SOUND_INVALID_SELECTED);
    tower.object().destroy();
    // pickUp selected this tower, and a destroyed one must not stay selected.
    selectedTower = nullptr;
    return false;
}

bool EngineTower::canBuild(Tower& tower) {
    // The money that began the drag may have been spent since.
    if (canAfford(lookUp(Dictionary_TowerData, tower.UnitName))) return CheckSetTowerOnMap(&tower, true);
    tower.setTowerRadiusColor(Tower::radarError);
    return false;
}

}  // namespace ember
