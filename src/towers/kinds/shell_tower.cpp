#include "towers/kinds/shell_tower.h"

#include "core/data_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "towers/weapons/shell.h"

namespace ember {
namespace {

Shell& takeShell(std::vector<Ref<Weapon>>& pool, const Template& recipe, Vec2 position, float angle) {
    if (pool.empty()) return instantiate(recipe, position, angle).get<Shell>();
    auto& shell = dynamic_cast<Shell&>(*pool.front());
    pool.erase(pool.begin());
    shell.object().setPosition(position);
    shell.object().setAngle(angle);
    shell.object().setActive(true);
    return shell;
}

}  // namespace

Shell& ShellTower::loadShell(std::vector<Ref<Weapon>>& pool, const Template& recipe, const Object& firePoint) {
    const Vec2 from = firePoint.position();
    const Vec2 to = TargetUnitEnemy->VirtualPosition;
    const float heading = headingOf(to - from);

    Shell& shell = takeShell(pool, recipe, from, heading);
    shell.TowerOwner = this;
    shell.VirtualPosition = from;
    shell.VirtualAngle = heading;
    shell.TargetPoint = to;
    shell.Dictionary_CurrentValue = Dictionary_CurrentValue;
    ++countAllMissle;
    return shell;
}

Shell& VolleyTower::loadVolleyShell(std::vector<Ref<Weapon>>& pool, const std::vector<Ref<Object>>& firePoints) {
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
