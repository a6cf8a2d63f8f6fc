#include "towers/kinds/shell_tower.h"

#include <limits>

#include "core/data_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "towers/weapons/shell.h"

namespace ember {

// The turret that is seen lags behind the battle's by frames, which vary from one run of a game to the next: the
// shell sets out from where the fire point is with the turret at the battle's angle, worked out from the turret's
// parts alone.
Vec2 ShellTower::launchPointOf(const Object& firePoint) const {
    Vec2 inTurret = firePoint.localPosition();
    const Object* part = firePoint.parent();
    for (; part && part != gTower.get(); part = part->parent()) inTurret = part->localPlacement().point(inTurret);
    if (!isRotateTower || !part) return firePoint.position();
    const Vec3 scale = gTower->localScale();
    return gTower->position() + rotated(Vec2(inTurret.x * scale.x, inTurret.y * scale.y), VirtualAngle);
}

Shell& ShellTower::loadShell(Pool<Shell>& pool, const Template& recipe, const Object& firePoint) {
    const Vec2 from = launchPointOf(firePoint);
    const Vec2 to = TargetUnitEnemy->VirtualPosition;
    const float heading = headingOf(to - from);

    Shell* idle = pool.take(from);
    Shell& shell = idle ? *idle : instantiate(recipe, from).get<Shell>();
    shell.object().setAngle(heading);
    shell.TowerOwner = this;
    shell.VirtualPosition = from;
    shell.VirtualAngle = heading;
    shell.TargetPoint = to;
    shell.Dictionary_CurrentValue = Dictionary_CurrentValue;
    // Past the largest count it begins again at 0; the largest is odd, so the pairs of a tornado go on unbroken.
    countAllMissle = countAllMissle < std::numeric_limits<int>::max() ? countAllMissle + 1 : 0;
    return shell;
}

Shell& VolleyTower::loadVolleyShell(Pool<Shell>& pool, const std::vector<Ref<Object>>& firePoints) {
    countVolleyShot();
    if (indexFirePoint >= firePoints.size()) indexFirePoint = 0;
    const Template& recipe = DataManager::ULTRA_HD_EXPLOSION ? WeaponTemplateUltraHD : WeaponTemplate;
    Shell& shell = loadShell(pool, recipe, *firePoints.at(indexFirePoint++));

    shell.spriteWeapon->sprite =
        WeaponSpriteUpgrade.at(UpgradeStage < std::ssize(WeaponSpriteUpgrade) ? UpgradeStage : 0);
    shell.MaxTargetDistance = Dictionary_CurrentValue[key::FireRadius];
    shell.Dictionary_CurrentValue[key::Power] /= std::max(Dictionary_CurrentValue[key::CountShots], 1.0f);
    return shell;
}

void VolleyTower::countVolleyShot() {
    if (countShots <= 0) countShots = std::max(truncateToInt(Dictionary_CurrentValue[key::CountShots]), 1);
    if (--countShots > 0) reloadCount = Dictionary_CurrentValue[key::FireReloadVolley];
}

}  // namespace ember
