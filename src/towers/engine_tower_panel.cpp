/*
 * Keeps the selected tower and fills the panel that describes it. A click stores `selectedTower`,
 * and `ShowTowerInfo` then rewrites the labels and buttons from that tower's present state and
 * opens the panel. Closing the panel drops the selection too, unless the tower is being built or
 * upgraded.
 */
#include <array>

#include "core/data_manager.h"
#include "core/managers.h"
#include "core/texts.h"
#include "core/widgets/button_data.h"
#include "engine/format/format.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

bool isRightToLeft() {
    return Managers::dataManager->isConvertLanguageText;
}

void setEnabledLook(ButtonData& button, bool isEnabled) {
    if (isEnabled)
        button.EnableButton();
    else
        button.DisableButton();
}

// A tower without this value gets an empty string, so the joined text has no blank line for it. A
// value of 12.5 gives "word 12.50", or "12.50 word" when the order is swapped.
std::string valueLine(const Tower& tower, ValueKey valueKey, std::string_view textKey) {
    const std::optional<float> value = tower.Dictionary_CurrentValue.find(valueKey);
    if (!value) return {};
    std::string first = localized(textKey);
    std::string second = formatFixed(*value, 2);
    if (isRightToLeft()) std::swap(first, second);
    return fmt::format("{} {}\n", first, second);
}

// The number stays in the middle and only the words change places. Fractions of a second are
// dropped, so 7.9 shows as 7.
std::string upgradeTimeLine(const Tower& tower) {
    if (tower.isAtLastStage()) return {};
    std::string first = localized("UPGRADE_TIME");
    std::string last = localized("SECONDS");
    if (isRightToLeft()) std::swap(first, last);
    return fmt::format("{} {} {}", first, truncateToInt(tower.GetTowerUpgradeTime(tower.UpgradeStage)), last);
}

}  // namespace

// The sale, upgrade and activate labels get only their shadow here, because their texts hold
// prices or a percentage and are rewritten by the methods that show a tower.
void EngineTower::InitLang() {
    labelOptimal->text = localized("TARGET_OPTIMAL");
    labelNearestTower->text = localized("TARGET_NEAREST_TOWER");
    labelNearestPath->text = localized("TARGET_NEAREST_PATH");
    labelStrong->text = localized("TARGET_STRONG");
    labelWeak->text = localized("TARGET_WEAK");
    for (const Ref<Label>& label : {labelOptimal, labelNearestTower, labelNearestPath, labelStrong, labelWeak,
                                    labelSale, labelUpgrade, labelActivate})
        applyFontShadow(*label);
}

void EngineTower::TowerButtonClickHandler(IUnitBase& towerItem) {
    if (Managers::engineLevel->isGameOver || Managers::engineLevel->isOptions) return;
    // The old rings must go before `selectedTower` is overwritten, since `hideSelectedRings` works
    // on that field. A click on the tower already selected leaves them on.
    if (selectedTower != towerItem._Tower()) hideSelectedRings();
    selectedTower = towerItem._Tower();
    if (!selectedTower) return;

    ShowTowerInfo();
    selectedTower->ShowBaseRadius();
    selectedTower->ShowRadius();
    Managers::engineAudio->playSound(Managers::engineAudio->SOUND_BUTTON_TOWER_SELECTED);
}

// During a pause the base ring stays visible and only the radius is hidden.
void EngineTower::hideSelectedRings() {
    if (!selectedTower) return;
    if (!Managers::engineLevel->isPause) selectedTower->HideBaseRadius();
    selectedTower->HideRadius();
}

// The check that the panel is on matters: `ShowTowerInfo` ends by opening it, so without the check
// a mere status change would bring up a closed panel.
void EngineTower::TowerHellFireStatusHandler(IUnitBase& towerItem) {
    if (selectedTower == towerItem._Tower() && rightPanelIsEnable()) ShowTowerInfo();
}

void EngineTower::rightPanelShow() {
    Managers::engineLevel->setPanel(Panel::TowerInfo, true);
}

// The panel closes in any case, but a tower being built or upgraded stays selected and keeps its
// rings.
void EngineTower::rightPanelHide() {
    Managers::engineLevel->setPanel(Panel::TowerInfo, false);
    if (!selectedTower || selectedTower->status == UnitStatus::Upgrade ||
        selectedTower->status == UnitStatus::Initializing)
        return;
    hideSelectedRings();
    selectedTower = nullptr;
}

bool EngineTower::rightPanelIsEnable() const {
    return Managers::engineLevel->isPanelOn(Panel::TowerInfo);
}

void EngineTower::ShowTowerInfo() {
    if (Managers::engineLevel->isActionReplay || !selectedTower) return;
    // Both updates use `selectedTower` unchecked, so they rely on the guard above. They come
    // before the test for `Remove`, so a tower being removed still has its percentages refreshed,
    // though nothing else.
    updateHellFireLabel();
    updateProgressBarUpgrade();
    const Tower& tower = *selectedTower;
    if (tower.status == UnitStatus::Remove) return;

    labelTowerName->text = localized(tower.UnitName);
    labelTowerInfo->text = valueLine(tower, key::Power, "POWER") + valueLine(tower, key::FireRadius, "FIRE_RANGE") +
                           valueLine(tower, key::FireReload, "FIRE_RELOAD") + upgradeTimeLine(tower);
    showTargeting(tower);
    showUpgradeButton(tower);
    setEnabledLook(*button_HellFire, tower.isHellFireReady() && tower.status == UnitStatus::Working);
    // `Notify::No` sets the box to the tower's state without reporting it as a change.
    CheckBoxAutoHellFire->setOn(tower.AutoHellFire, Notify::No);
    setEnabledLook(*button_Sale, tower.status != UnitStatus::Upgrade);
    labelSale->text = fmt::format("{} ${}", localized("SELL"), tower.getPriceSale());
    rightPanelShow();
}

// A price of 0 or the last stage hides the button. Otherwise it stays in view, and is merely
// disabled when `canUpgrade` refuses.
void EngineTower::showUpgradeButton(const Tower& tower) {
    const int price = tower.GetPriceUpgrade();
    button_Upgrade->object().setActive(price != 0 && !tower.isAtLastStage());
    setEnabledLook(*button_Upgrade, price >= 1 && canUpgrade(tower));
    labelUpgrade->text = tower.isAtLastStage() ? "" : fmt::format("{} ${}", localized("UPGRADE"), price);
}

void EngineTower::showTargeting(const Tower& tower) {
    // The order must match the numeric values of `SEARCH_TARGET_TYPE`, because the index is cast
    // to that type below.
    const std::array buttonsByMode{button_Optimal, button_NearestTower, button_NearestPath, button_Strong, button_Weak};
    for (std::size_t mode = 0; mode < buttonsByMode.size(); ++mode) {
        // The five share one place.
        const bool isCurrent = static_cast<SEARCH_TARGET_TYPE>(mode) == tower.typeSearchTarget;
        buttonsByMode[mode]->setInteractable(isCurrent);
        buttonsByMode[mode]->object().setActive(isCurrent);
    }

    // Slots beyond the end of the tower's own list are hidden. A type with no icon in the
    // dictionary leaves the button's former sprite in place.
    for (std::size_t slot = 0; slot < BtnTargetPriorityList.size(); ++slot) {
        ButtonData& button = *BtnTargetPriorityList[slot];
        const bool isUsed = slot < tower.SearchTargetTypeList.size();
        button.object().setActive(isUsed);
        if (!isUsed) continue;
        if (const Sprite* icon = findIn(_DictionarySpriteTargetPriority, tower.SearchTargetTypeList[slot]))
            button.img->sprite = *icon;
    }
}

// The fraction is cut, not rounded: 0.456 shows as 45. In the swapped order the percent sign comes
// first.
void EngineTower::updateHellFireLabel() {
    const int percentage = truncateToInt(selectedTower->ReloadHellFireProgressBarValue * 100);
    const std::string& word = localized("HELLFIRE");
    labelActivate->text =
        isRightToLeft() ? fmt::format("% {} {}", percentage, word) : fmt::format("{} {} %", word, percentage);
}

void EngineTower::updateProgressBarUpgrade() {
    if (!progressUpgrade) return;
    progressUpgrade->setValue(selectedTower->UpgradeProgressBarValue, Notify::No);
    // The percentage is read back from the bar, so text and bar agree, and it never falls below 0.
    // At stage 0 the label stays empty.
    const int percentage = std::max(truncateToInt(progressUpgrade->value() * 100), 0);
    labelProgressUpgrade->text = selectedTower->UpgradeStage >= 1 ? fmt::format("{}%", percentage) : "";
}

}  // namespace ember
