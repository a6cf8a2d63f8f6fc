#pragma once

#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "towers/tower.h"

namespace ember {

/// What the flame-thrower and the nitrogen tower share: a spray that outlasts short gaps between targets, and that
/// reaches the ground units around its target.
class SprayTower : public Tower {
public:
    /// The spray; may be missing.
    Ref<ParticleSystem> MuzzleEffect1;
    /// How far around the target the spray reaches.
    float FireRadiusWeapon = 0;

protected:
    /// Seconds between two looks at whether the spray may stop.
    static constexpr float stopCheckInterval = 2;

    void startSpray();
    /// Counts down to the next look, which carries out a pending stop unless there is a valid target.
    void checkSprayStop(bool& isStopPending, float& secondsToCheck);

    template <class Action>
    void forEachAroundTarget(Action action) const {
        const Vec2 centre = TargetUnitEnemy->VirtualPosition;
        forEachEnemy(engineLevel->TargetListGround, [&](UnitEnemy& enemy) {
            if (distance(enemy.VirtualPosition, centre) < FireRadiusWeapon && enemy.isTargetable()) action(enemy);
        });
    }
};

}  // namespace ember
