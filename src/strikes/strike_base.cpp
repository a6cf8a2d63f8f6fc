/*
 * Builds a strike's values, times its charge and answers where it may be aimed. InitCurrentValue
 * fills the defaults from the record, applies the permanent upgrades and copies the result to the
 * current values. The charge time is read from the current values, so it can be worked out only
 * after that copy.
 */
#include "strikes/strike_base.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "strikes/engine_strike.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

/// How many times longer a charge level takes than the one before.
constexpr float chargeSlowdown = 2.35f;

}  // namespace

void StrikeBase::InitCurrentValue() {
    Dictionary_DefaultValue = {};
    for (const auto& [name, value] : lookUp(Managers::engineStrike->Dictionary_StrikeData, StrikeName).Dictionary_Data)
        Dictionary_DefaultValue.set(ValueKey(name), value);
    Managers::dataManager->GetUpgradeDataList(StrikeName, Dictionary_UpgradeListValue);
    UpgradeValue();
    Dictionary_CurrentValue = Dictionary_DefaultValue;

    FireReloadTimeTotal = GetTimeLeftFireReload();
    // A remainder of 0 counts as not set and starts a full level.
    if (FireReloadTimeLeft == 0) FireReloadTimeLeft = FireReloadTimeTotal;
    isInit = true;
}

void StrikeBase::UpgradeValue() {
    for (const auto& [name, operations] : Dictionary_UpgradeListValue) {
        const ValueKey key(name);
        // An upgrade for a value that the record lacks is skipped and adds no key.
        if (const auto value = Dictionary_DefaultValue.find(key))
            Dictionary_DefaultValue[key] = DataManager::SetUpgradeDataValue(name, Dictionary_UpgradeListValue, *value);
    }
}

// With a reload value of 10, level 0 takes 10 seconds, level 1 takes 23.5 and level 2 about 55.2.
float StrikeBase::GetTimeLeftFireReload() const {
    // The permanent upgrades are in the value already.
    return Dictionary_CurrentValue[key::FireReload] * std::pow(chargeSlowdown, static_cast<float>(UpgradeLevel));
}

void StrikeBase::NextUpgradeLevel() {
    // Raised first, because the time below is worked out from the new level.
    ++UpgradeLevel;
    FireReloadTimeLeft = FireReloadTimeTotal = GetTimeLeftFireReload();
}

bool StrikeBase::CheckContainsPanelWeapon(Vec2 /*cPoint*/) const {
    return Managers::engineTower->isWeaponBarUnderPointer();
}

bool StrikeBase::CheckSetOnPanel(Vec2 /*cPoint*/) const {
    return Managers::engineTower->isAnyPanelUnderPointer();
}

bool StrikeBase::CheckSetBomberOnMap(Vec2 cPoint, float /*fireRadius*/) const {
    const EngineTower& towers = *Managers::engineTower;
    const Vec2 cell = EngineTower::toGrid(cPoint);
    // The order matters: the grid is asked only when no panel is under the pointer and the grid is
    // not empty.
    return CheckSetOnPanel(cPoint) || towers.BitsGridByteArray.empty() || towers.CheckGridArray(cell.x, cell.y);
}

}  // namespace ember
