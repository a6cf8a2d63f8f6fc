#pragma once

#include "towers/tower.h"

namespace ember {

class PlasmaRenderer;

/// Hits at once, and holds a beam on its target.
class Lazer final : public Tower {
public:
    Ref<Object> FirePoint;
    /// May be missing.
    Ref<PlasmaRenderer> lazerEffect1;
    /// The beam's line, and its width outside hell-fire.
    Ref<LineRenderer> lineTrace1;
    float lineTrace1Width = 0.5f;

    void Init() override;
    void BeginUpgrade() override { clearBeam(); }
    void BeginAttack() override { startFireSound(); }
    void EndAttack() override;
    void StartHellFire() override;
    void EndHellFire() override;
    void TowerFire() override;

    // Read by nothing.
    float FireReload__SAVE = 0;

private:
    void clearBeam();

    float PowerCurrent__SAVE = 0;
};

}  // namespace ember
