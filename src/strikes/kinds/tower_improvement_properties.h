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
    /// The player's launch acts on the towers that the aim showed, and logs where they stand. A replay acts on the
    /// towers that stand there; with a log that does not tell, it searches anew.
    void Launching(Vec2 targetPosition) override;
    /// The places of the chosen towers, x and y in turn.
    void takeLoggedFigures(std::span<const float> figures) override;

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
    /// Chooses the towers that stand at those places.
    bool chooseTowersAt(std::span<const float> places);

    std::vector<float> loggedPlaces_;
    bool hasLoggedPlaces_ = false;
};

}  // namespace ember
