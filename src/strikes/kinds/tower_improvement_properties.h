#pragma once

#include "strikes/kinds/circle_strike.h"

namespace ember {

class Tower;

/// Acts on the towers that stand wholly inside its circle: with "SetUpgrade" among its values it starts a free upgrade
/// of each, and with "EnableHellFire" it ends their recharge. It can be released only over such a tower.
class TowerImprovementProperties final : public CircleStrike {
public:
    /// What the last search chose.
    std::vector<Ref<Tower>> List_SelectedTower;

    void UpgradeStrike(float upgradeLevel) override;
    using StrikeBase::Launching;
    /// Searches anew, as a replay must. The player's launch acts on the towers that the aim showed.
    void Launching(Vec2 targetPosition) override;

    /// Chooses the towers around the point and shows their footprints. False when there is none.
    bool SearchTower(Vec2 cPoint);
    static bool CheckFireRadius(Vec2 towerPosition, float baseRadius, Vec2 centre, float searchRadius);

private:
    float radarRadius() const override { return value(key::FireRadius); }
    float radarGrowth() const override { return 0; }
    bool isValidAim(Vec2 target) override { return SearchTower(target); }
    void release(Vec2 target) override;
    Routine RoutineLaunching(Vec2 targetPosition) override;
    bool isEligible(const Tower& tower) const;
};

}  // namespace ember
