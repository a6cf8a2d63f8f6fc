/*
 * Runs the screen where stars buy tower upgrades. `Init` indexes the icons and buttons and works
 * out the stars left. A pressed tile then calls `select`, which offers the purchase, and buying or
 * resetting changes the statuses, refreshes the tiles through `UpdateUI` and saves. Scene objects
 * are tied to the data by name: a tile's own name is the upgrade's key and its group's name the
 * tower's, so renaming either breaks the lookups.
 */
#include "frontend/engine_upgrade.h"

#include "core/widgets/button_data.h"
#include "engine/format/parse.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ember {
namespace {

using DataManagerDefine::STR_CLOSE;
using DataManagerDefine::STR_LOCKED;
using DataManagerDefine::STR_OPEN;

constexpr char promptKey[] = "UPGRADESCENE_SELECT";

EngineUpgrade::Icons byImageName(const std::vector<Sprite>& sprites) {
    EngineUpgrade::Icons icons;
    // The key is the name up to its last underscore, so "a_b_c" is filed under "a_b"; a name
    // without one is used whole. It has to equal the `imagename` of an upgrade.
    for (const Sprite& sprite : sprites) insertNew(icons, sprite->name.substr(0, sprite->name.rfind('_')), sprite);
    return icons;
}

}  // namespace

Routine EngineUpgrade::Init() {
    // Stays hidden until a selected upgrade can be bought.
    btnBuy->setActive(false);
    co_await awaitDataManager();
    labelInfo->text = text(promptKey);
    Dictionary_IconsList_Locked = byImageName(IconsList_Locked);
    Dictionary_IconsList_Bought = byImageName(IconsList_Bought);
    Dictionary_IconsList_Press = byImageName(IconsList_Press);
    collectButtons();
    // Must come before `UpdateUI`, which compares prices with it. With 20 stars earned and
    // upgrades of 3 and 5 bought, 12 are left.
    stars = dataManager->GetStars() - GetAmountBoughtStar();
    UpdateUI();
    fadeIn();
}

void EngineUpgrade::collectButtons() {
    for (const Object* group : world().findAllByTag("TowerData")) {
        const auto* list = group->find<UpgradeList>();
        if (!list || list->BtnDataList.empty()) continue;
        // Reached only for a group that has buttons, so `UpdateUI` meets no empty towers.
        auto& buttons = insertNew(Dictionary_UpgradeObject, group->name, {});
        for (const auto& button : list->BtnDataList)
            if (button) insertNew(buttons, button->object().name, button);
    }
}

void EngineUpgrade::UpdateUI() {
    for (const auto& [towerName, buttons] : Dictionary_UpgradeObject) {
        for (const auto& [upgrade, button] : buttons) {
            // Upgrades that are for sale and those still locked share the locked icon; `img` below
            // is what tells apart the ones that can be bought now.
            const bool isBought = statusOf(towerName, upgrade) == STR_OPEN;
            const Sprite& icon = lookUp(isBought ? Dictionary_IconsList_Bought : Dictionary_IconsList_Locked,
                                        definitionOf(towerName, upgrade).imagename);
            button->object().setActive(true);
            // Also what a selected button goes back to, or a purchase would be hidden by the next selection.
            button->imgButton->sprite = button->object().get<SelectedButtonUpgrade>().spriteSave = icon;
            if (button->Label1) button->Label1->text = priceOf(towerName, upgrade);
            if (button->img) button->img->object().setActive(CheckBuy(towerName, upgrade));
        }
    }
    labelStars->text = std::to_string(stars);
}

void EngineUpgrade::onFrame() {
    if (wasBackKeyReleased()) ButtonClick_Back();
}

// Returns the pressed icon for the calling tile to put on itself; the scene changes only its own
// button and description.
const Sprite& EngineUpgrade::select(const std::string& towerName, const std::string& upgrade) {
    TowerSelected = towerName;
    UpgradeSelected = upgrade;
    btnBuy->setActive(CheckBuy(towerName, upgrade));
    labelInfo->text = GetDescriptionText(towerName, upgrade);
    return lookUp(Dictionary_IconsList_Press, definitionOf(towerName, upgrade).imagename);
}

void EngineUpgrade::ButtonClick_Buy() {
    // Without a selected tower that the data knows, nothing is bought, refreshed or saved.
    if (!dataManager->Dictionary_UpgradeTower.contains(TowerSelected)) return;
    // Asked again at the moment of purchase, so the stars cannot go below zero however the button
    // came to be pressed.
    if (CheckBuy(TowerSelected, UpgradeSelected)) buySelected();
    UpdateUI();
    dataManager->SaveUserDataUpgradeStatus();
    // Forgotten, so that another purchase needs a new selection.
    TowerSelected.clear();
    UpgradeSelected.clear();
}

void EngineUpgrade::buySelected() {
    stars -= toInt(priceOf(TowerSelected, UpgradeSelected));
    btnBuy->setActive(false);
    TextDictionary& statuses = lookUp(dataManager->Dictionary_UpgradeStatus, TowerSelected);
    auto entry = statuses.find(UpgradeSelected);
    entry.value() = STR_OPEN;
    // Buying an upgrade puts the next one in the table up for sale: closed, locked, locked becomes
    // open, closed, locked. The order of the entries is thus the order of purchase, and the last
    // has no successor.
    if (++entry != statuses.end()) entry.value() = STR_CLOSE;
}

void EngineUpgrade::ButtonClick_Reset() {
    for (const auto& [towerName, tower] : dataManager->Dictionary_UpgradeTower) {
        TextDictionary& statuses = lookUp(dataManager->Dictionary_UpgradeStatus, towerName);
        const char* status = STR_CLOSE;
        // The first upgrade of each tower gets `STR_CLOSE` and the rest `STR_LOCKED`. This follows
        // the order of the definitions while `buySelected` follows that of the statuses, so the
        // two have to agree.
        for (const auto& [upgrade, definition] : tower.Dictionary_UpgradeData)
            statuses[upgrade] = std::exchange(status, STR_LOCKED);
    }
    // Nothing is bought any more, so the whole total is back without subtracting prices.
    stars = dataManager->GetStars();
    UpdateUI();
    dataManager->SaveUserDataUpgradeStatus();
}

bool EngineUpgrade::CheckExistsUpgrade(std::string_view towerName, std::string_view upgrade) const {
    // Answers false while there is no data manager yet, which `onSelect` relies on when a tile is
    // pressed early.
    const UpgradeTower* tower = dataManager ? findIn(dataManager->Dictionary_UpgradeTower, towerName) : nullptr;
    return tower && tower->Dictionary_UpgradeData.contains(upgrade);
}

bool EngineUpgrade::CheckBuy(std::string_view towerName, std::string_view upgrade) const {
    // Enough stars are not sufficient: a locked upgrade has to wait for the one before it, and an
    // open one cannot be bought twice.
    return stars >= toInt(priceOf(towerName, upgrade)) && statusOf(towerName, upgrade) == STR_CLOSE;
}

const std::string& EngineUpgrade::GetDescriptionText(std::string_view towerName, std::string_view upgrade) const {
    const std::string* description = findIn(*Dictionary_Lang, definitionOf(towerName, upgrade).descriptionId);
    // An upgrade whose description is not in the language table shows the prompt instead.
    return description ? *description : text(promptKey);
}

int EngineUpgrade::GetAmountBoughtStar() const {
    int spent = 0;
    for (const auto& [towerName, tower] : dataManager->Dictionary_UpgradeTower)
        for (const auto& [upgrade, definition] : tower.Dictionary_UpgradeData)
            if (statusOf(towerName, upgrade) == STR_OPEN) spent += toInt(priceOf(towerName, upgrade));
    return spent;
}

const UpgradeData& EngineUpgrade::definitionOf(std::string_view towerName, std::string_view upgrade) const {
    return lookUp(lookUp(dataManager->Dictionary_UpgradeTower, towerName).Dictionary_UpgradeData, upgrade);
}

const std::string& EngineUpgrade::statusOf(std::string_view towerName, std::string_view upgrade) const {
    return lookUp(lookUp(dataManager->Dictionary_UpgradeStatus, towerName), upgrade);
}

const std::string& EngineUpgrade::priceOf(std::string_view towerName, std::string_view upgrade) const {
    return lookUp(lookUp(dataManager->Dictionary_Price, towerName), upgrade);
}

// Not at the start: a tile can be pressed in the frame in which its scene appears, before any start hook has run.
void SelectedButtonUpgrade::onCreate() {
    // A button that is already set is kept.
    if (!btn) btn = object().get<Button>();
}

void SelectedButtonUpgrade::onSelect() {
    EngineUpgrade& scene = *EngineUpgrade::engineUpgrade;
    const std::string& towerName = object().parent()->name;
    if (!btn->isInteractable() || !scene.CheckExistsUpgrade(towerName, object().name)) {
        // Pressed before the scene has read its upgrades: the next press is to select it again.
        if (eventSystem().selected() == &object()) eventSystem().select(nullptr);
        return;
    }
    // `select` returns the pressed icon, and the exchange puts it on the tile while saving the one
    // it replaces for `onDeselect`.
    spriteSave = std::exchange(object().get<Image>().sprite, scene.select(towerName, object().name));
}

void SelectedButtonUpgrade::onDeselect() {
    // With no saved icon, as when the tile was never successfully selected or refreshed, the
    // present one stays.
    if (btn->isInteractable() && spriteSave) object().get<Image>().sprite = spriteSave;
}

}  // namespace ember
