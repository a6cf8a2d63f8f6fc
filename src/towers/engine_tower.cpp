/*
 * Brings the tower manager up, runs its frame and keeps the registry of placed units. Startup
 * gathers the kinds, their data and the buy buttons, then opens the gate that onFrame checks. A
 * new tower passes through createTower, its own Init and then TowerCreateHandler, which enters it
 * under a unique name; TowerRemoveHandler takes it out by that same name, so the name must not
 * change in between.
 */
#include "towers/engine_tower.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "towers/tower.h"

namespace ember {

void EngineTower::Startup() {
    status = ManagerStatus::Initializing;
    for (const Template& recipe : TOWER_TEMPLATE) insertNew(Dictionary_TowerTemplate, recipe.name, recipe);
    Managers::dataManager->CopyDictionaryTowerData(Dictionary_TowerData);
    _DictionarySpriteTargetPriority = {{SEARCH_TARGET_PRIMARY::UNIT_ENEMY_AIR, spriteTargetIconAir},
                                       {SEARCH_TARGET_PRIMARY::UNIT_ENEMY_GROUND, spriteTargetIconGround},
                                       {SEARCH_TARGET_PRIMARY::UNIT_ENEMY_SEA, spriteTargetIconSea}};
    InitLang();
    // Needs the copied tower data, and must precede InitButtonTowers, which passes over records
    // that have no button yet.
    bindBuyButtons();
    InitButtonTowers();
    rightPanelHide();
    if (Managers::dataManager->is_iPhoneX) fitPanelToNotch();
    setUpShake();
    // Comes last: until now onFrame does nothing and commands are not logged.
    status = ManagerStatus::Started;
}

void EngineTower::onFrame() {
    if (!isStarted()) return;
    if (EnableShake && !Managers::engineLevel->isPause) detectShake();
    if (selectedTower) {
        updateHellFireLabel();
        updateProgressBarUpgrade();
        readCommandKeys();
    }
    // Outside the check above, as buying needs no selected tower.
    readBuyKeys();
}

void EngineTower::bindBuyButtons() {
    const DataManager& data = *Managers::dataManager;
    const auto& offered = lookUp(data.Dictionary_LevelData, data.UserData.CurrentLevelName).AvailableTower;
    for (const Ref<Object>& button : ButtonTowerObjects) {
        TowerData* record = findIn(Dictionary_TowerData, button->name);
        if (!record) continue;
        record->btnData = button->get<ButtonData>();
        if (record->btnData->Label1) record->btnData->Label1->text = std::to_string(record->Price);
        // A kind that the level does not offer still shows its price, but on a locked button.
        if (std::ranges::count(offered, record->Name) == 0) record->btnData->LockButton();
    }
}

void EngineTower::fitPanelToNotch() {
    RT_Panel_Right->setSizeDelta({300, RT_Panel_Right->sizeDelta().y});
    RT_Panel_Right_List->setAnchoredPosition({-173.6f, RT_Panel_Right_List->anchoredPosition().y});
}

Tower& EngineTower::createTower(const std::string& towerName, Vec2 position) {
    Tower& tower = instantiate(lookUp(Dictionary_TowerTemplate, towerName), position).get<Tower>();
    // The price is later looked up by this name, so it must stay the kind's key in the tower
    // table.
    tower.UnitName = towerName;
    return tower;
}

void EngineTower::TowerCreateHandler(IUnitBase& unitItem, bool isShowRadar) {
    // The running number tells units of one kind apart. A second call for the same unit would
    // lengthen its name and register it again.
    unitItem.object().name += std::to_string(++DataManager::NumberOfTower);
    unitItem.UniqueName = unitItem.object().name;
    insertNew(Dictionary_RuntimeTower, unitItem.UniqueName, unitItem);

    Tower* tower = unitItem._Tower();
    // A unit that is no tower, such as a fire-ball, is registered but neither paid for nor given
    // rings.
    if (!tower) return;
    if (!tower->isLoadedGame) {
        Managers::engineAudio->playSound(Managers::engineAudio->SOUND_PLACEMENT);
        Managers::engineLevel->AddMoney(-tower->Price());
        tower->InitAfter(UnitStatus::Working);
        tower->SetUpgradeTower();
    }
    if (isShowRadar) {
        tower->ShowBaseRadius();
        tower->ShowRadius();
    } else {
        tower->HideRadius();
        tower->HideBaseRadius();
    }
}

void EngineTower::TowerRemoveHandler(const IUnitBase& unitItem) {
    Dictionary_RuntimeTower.erase(unitItem.UniqueName);
}

std::vector<Tower*> EngineTower::towers() const {
    std::vector<Tower*> placed;
    for (const auto& [name, unit] : Dictionary_RuntimeTower)
        if (Tower* tower = unit ? unit->_Tower() : nullptr) placed.push_back(tower);
    return placed;
}

}  // namespace ember
