/*
 * Launches homing missiles in volleys whose size and fire points depend on the stage. Hell-fire
 * shortens both reload times in the dictionary and restores them afterwards.
 */
#include "towers/kinds/rocket_launcher.h"

#include "level/engine_level.h"
#include "towers/weapons/w_missile.h"

namespace ember {

void RocketLauncher::EndUpgrade() {
    Dictionary_CurrentValue.set(key::CountShots, static_cast<float>(shotsAt(UpgradeStage)));
}

// Answers from the same table that `EndUpgrade` writes from, so both agree on 2, 4 and then 6
// shots.
std::optional<float> RocketLauncher::valueAtStage(ValueKey key, int stage) const {
    if (key == key::CountShots && stage >= 0) return static_cast<float>(shotsAt(stage));
    return VolleyTower::valueAtStage(key, stage);
}

void RocketLauncher::StartHellFire() {
    // With no shots left, the next one starts a full volley.
    countShots = 0;
    hasten(Dictionary_CurrentValue[key::FireReload], FireReload__SAVE);
    hasten(Dictionary_CurrentValue[key::FireReloadVolley], FireReloadVolley__SAVE);
}

void RocketLauncher::EndHellFire() {
    Dictionary_CurrentValue[key::FireReload] = FireReload__SAVE;
    Dictionary_CurrentValue[key::FireReloadVolley] = FireReloadVolley__SAVE;
}

void RocketLauncher::TowerFire() {
    const auto& firePoints = UpgradeStage < 2 ? FirePoints1 : UpgradeStage == 2 ? FirePoints2 : FirePoints3;
    Shell& missile = loadVolleyShell(engineLevel->WeaponMisslePool, firePoints);
    // The missile takes its target before `ResetTarget` can change the tower's.
    missile.homeOn(*TargetUnitEnemy, missile.Dictionary_CurrentValue[key::Power]);
    if (shouldChooseAgain()) ResetTarget();
    missile.Main();
}

// Strong and weak targeting choose anew after each missile; other modes do so only when the target
// is no aircraft and `isAirTarget` holds.
bool RocketLauncher::shouldChooseAgain() {
    if (!CheckCurrentTarget()) return false;
    if (typeSearchTarget == SEARCH_TARGET_TYPE::STRONG || typeSearchTarget == SEARCH_TARGET_TYPE::WEAK) return true;
    const UNIT_TYPE kind = TargetUnitEnemy->UnitType;
    return kind != UNIT_TYPE::AIR && kind != UNIT_TYPE::AIR_LIGHT && isAirTarget();
}

}  // namespace ember
