#pragma once

#include "level/pool.h"
#include "towers/tower.h"

namespace ember {

class Shell;

/// A tower that launches shells from one of the level's pools.
class ShellTower : public Tower {
public:
    /// The shots fired so far.
    int countAllMissle = 0;

    void Init() override { InitBefore(); }
    /// Where a fire point is with the turret at the battle's angle, whatever angle the turret shows.
    Vec2 launchPointOf(const Object& firePoint) const;

protected:
    /// The pool's oldest shell, or else a new one: at the fire point, aimed at the target and ready for its `Main`.
    Shell& loadShell(Pool<Shell>& pool, const Template& recipe, const Object& firePoint);
};

/// A shell tower that fires in volleys, whose shots share its power and leave from its fire points in turn.
class VolleyTower : public ShellTower {
public:
    Template WeaponTemplate, WeaponTemplateUltraHD;
    /// The shell's sprite for each stage.
    std::vector<Sprite> WeaponSpriteUpgrade;

    void BeginUpgrade() override { countShots = 0; }

    /// Where the volley stands between two shots: what a saved wave holds of it.
    struct Volley {
        int shotsLeft = 0;
        int nextFirePoint = 0;
    };
    Volley volley() const { return {countShots, static_cast<int>(indexFirePoint)}; }
    void takeUpVolley(Volley volley) {
        countShots = volley.shotsLeft;
        indexFirePoint = static_cast<std::size_t>(std::max(volley.nextFirePoint, 0));
    }

protected:
    /// `loadShell` for the volley's next shot.
    Shell& loadVolleyShell(Pool<Shell>& pool, const std::vector<Ref<Object>>& firePoints);

    /// The shots left in this volley.
    int countShots = 0;

private:
    void countVolleyShot();

    std::size_t indexFirePoint = 0;
};

}  // namespace ember
