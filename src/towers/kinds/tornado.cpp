/*
 * Loads one volley shell at a time, gives it a weave axis and, during hell-fire, a red tint and
 * perhaps homing. StartHellFire sets the homing budget that armForHellFire spends shot by shot.
 */
#include "towers/kinds/tornado.h"

#include "core/data_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "towers/weapons/shell.h"

namespace ember {

void Tornado::StartHellFire() {
    HomingMissilesCount = truncateToInt(Dictionary_CurrentValue[key::HomingMissiles]);
    reloadCount = 0;
    countShots = 0;
}

void Tornado::TowerFire() {
    chooseWeave();
    Shell& missile = loadVolleyShell(engineLevel->WeaponTornadoPool, UpgradeStage == 0 ? FirePoints1 : FirePoints2);
    missile.offsetMissleVector = offsetMissleVector;
    missile.isHellFire = StatusHellFire == HELLFIRE_STATUS::FIRE;
    if (missile.isHellFire) armForHellFire(missile);
    missile.Main();
}

// Even counts draw a fresh axis and odd ones mirror it: with the seeding on, count 4 draws from
// seed 5 and count 5 negates that axis.
void Tornado::chooseWeave() {
    if (countAllMissle % 2 == 1) {
        offsetMissleVector = -offsetMissleVector;
        return;
    }
    if (DataManager::IS_INIT_RANDOM_TOWER) rng().seed(countAllMissle + 1);
    offsetMissleVector = rotated({1, 0}, rng().range(0.0f, 360.0f));
}

void Tornado::armForHellFire(Shell& missile) {
    missile.spriteWeapon->color = {1, 0, 0, 1};
    if (HomingMissilesCount <= 0) return;
    --HomingMissilesCount;
    // Homing needs the target, so this comes before ResetTarget.
    missile.homeOn(*TargetUnitEnemy, Dictionary_CurrentValue[key::Power]);
    ResetTarget();
}

}  // namespace ember
