#pragma once

#include "towers/kinds/shell_tower.h"

namespace ember {

/// Lobs one heavy shell at where its target stands.
class Howitzer final : public ShellTower {
public:
    Template weaponTemplate;
    Ref<Object> FirePoint;
    /// May be missing.
    Ref<ParticleSystem> MuzzleEffect1;

    void StartHellFire() override { hasten(Dictionary_CurrentValue[key::FireReload], FireReload__SAVE); }
    void EndHellFire() override { Dictionary_CurrentValue[key::FireReload] = FireReload__SAVE; }
    void TowerFire() override;

private:
    float FireReload__SAVE = 0;
};

}  // namespace ember
