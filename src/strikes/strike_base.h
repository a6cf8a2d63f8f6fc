#pragma once

#include <span>
#include <string>

#include "core/records/upgrade_records.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "towers/value_keys.h"

namespace ember {

class ButtonData;

/// One use of a strike, made by `EngineStrike::CreateStrike`. An aimed kind waits in the stock, where it charges, is
/// launched once and then destroys itself; an instant kind acts as it starts.
class StrikeBase : public Component {
public:
    /// Names its template, its record, its button and its price.
    std::string StrikeName;
    /// Its button, if its kind has one.
    Ref<ButtonData> btnData;

    // What the kinds add.

    /// Its button was pressed.
    virtual void ButtonClick_Down() {}
    /// Sets the current values for a launch at that charge level.
    virtual void UpgradeStrike(float /*upgradeLevel*/) {}
    /// A kind answers to one of the two: at a point of the map, or at a point and along a direction.
    virtual void Launching(Vec2 /*targetPosition*/) {}
    virtual void Launching(Vec2 /*targetPosition*/, Vec2 /*targetVector*/) {}
    /// A replay hands over the figures that the log holds with a launch, before it; a kind that logs none ignores
    /// them.
    virtual void takeLoggedFigures(std::span<const float> /*figures*/) {}

    // Values.

    /// The record's values with the bought permanent upgrades, and those with the charge on top.
    ValueDictionary Dictionary_DefaultValue;
    ValueDictionary Dictionary_CurrentValue;
    UpgradeOperations Dictionary_UpgradeListValue;
    bool isInit = false;

    /// Keeps a `FireReloadTimeLeft` that was set before.
    void InitCurrentValue();
    /// Applies the permanent upgrades to the defaults.
    void UpgradeValue();

    // Charge. It has no upper limit, but each level takes longer than the one before.

    int UpgradeLevel = 0;
    /// The seconds that the present level takes, and those that are left of them.
    float FireReloadTimeTotal = 0;
    float FireReloadTimeLeft = 0;

    float GetTimeLeftFireReload() const;
    void NextUpgradeLevel();

    // Aiming.

    /// The aiming mark where the strike may be released, and where it may not. Both are drawn opaque.
    Color radarSuccess = Color::hex(0x8c8cdc, 128);
    Color radarError = Color::hex(0xc83c3c, 128);

    /// Whether the pointer, wherever `cPoint` is, lies over the strike bar or the buy bar.
    bool CheckContainsPanelWeapon(Vec2 cPoint) const;
    /// The same for any panel.
    bool CheckSetOnPanel(Vec2 cPoint) const;
    /// True where a strike may NOT be aimed: under a panel, on ground for towers, and on a map without a grid.
    bool CheckSetBomberOnMap(Vec2 cPoint, float fireRadius) const;
};

}  // namespace ember
