#pragma once

#include "towers/kinds/shell_tower.h"

namespace ember {

/// Fires volleys of homing missiles, and prefers aircraft.
class RocketLauncher final : public VolleyTower {
public:
    /// For stages 0 and 1, for stage 2, and from stage 3 on.
    std::vector<Ref<Object>> FirePoints1, FirePoints2, FirePoints3;

    void EndUpgrade() override;
    std::optional<float> valueAtStage(ValueKey key, int stage) const override;
    void StartHellFire() override;
    void EndHellFire() override;
    void TowerFire() override;

private:
    /// The shots of a volley at a stage that it has reached.
    static int shotsAt(int stage) { return stage == 0 ? 2 : stage == 1 ? 4 : 6; }
    bool shouldChooseAgain();

    float FireReload__SAVE = 0;
    float FireReloadVolley__SAVE = 0;
};

}  // namespace ember
