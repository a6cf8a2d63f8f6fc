#pragma once

#include "towers/kinds/shell_tower.h"

namespace ember {

/// Fires volleys of homing missiles, and prefers aircraft.
class RocketLauncher final : public VolleyTower {
public:
    /// For stages 0 and 1, for stage 2, and from stage 3 on.
    std::vector<Ref<Object>> FirePoints1, FirePoints2, FirePoints3;

    void EndUpgrade() override;
    void StartHellFire() override;
    void EndHellFire() override;
    void TowerFire() override;

private:
    bool shouldChooseAgain();

    float FireReload__SAVE = 0;
    float FireReloadVolley__SAVE = 0;
};

}  // namespace ember
