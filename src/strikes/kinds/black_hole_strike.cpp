/*
 * Gathers the enemies of the three target lists at the launch, lifts the leaders among them one at
 * a time, and later puts them back in the same order. The status that setLifted changes is also
 * what leaderAround tests, so a lifted enemy drops out of the next search.
 */
#include "strikes/kinds/black_hole_strike.h"

#include "core/running_waits.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "towers/visuals/set_playing.h"

namespace ember {

void BlackHoleStrike::UpgradeStrike(float upgradeLevel) {
    scaleValues(upgradeLevel, {}, key::FireRadiusWeapon);
}

Routine BlackHoleStrike::RoutineLaunching(Vec2 targetPosition) {
    const EngineLevel& level = *Managers::engineLevel;
    for (const auto* enemies : {&level.TargetListGround, &level.TargetListAir, &level.TargetListSea})
        TargetsList.insert(TargetsList.end(), enemies->begin(), enemies->end());
    object().setPosition(targetPosition);
    setPlaying(vortex, true);

    std::vector<EnemyRef> lifted;
    // The count is truncated, so 3.8 lifts at most three. The leader is searched anew on each
    // pass, because enemies may move during the interval, and the loop ends early when none is in
    // reach.
    while (std::ssize(lifted) < truncateToInt(value(key::DamageCountTargets))) {
        UnitEnemy* const enemy = leaderAround(targetPosition);
        if (!enemy) break;
        lifted.emplace_back(enemy);
        setLifted(*enemy, true);
        co_await waitInterval();
    }
    co_await wait(value(key::TimeInSubspace));
    for (const EnemyRef& enemy : lifted) {
        setLifted(*enemy, false);
        co_await waitInterval();
    }

    setPlaying(vortex, false);
    // Waits as long as the longest clip that was started, plus one interval, before the strike
    // retires.
    co_await runningFrameSeconds(longestSound_ + value(key::TimeIntervalInCycle));
    retire();
}

UnitEnemy* BlackHoleStrike::leaderAround(Vec2 centre) const {
    UnitEnemy* leader = nullptr;
    for (const EnemyRef& enemy : TargetsList) {
        const bool isInReach = enemy && enemy->status == UnitStatus::Working && enemy->isAlive() &&
                               distance(enemy->VirtualPosition, centre) <= value(key::FireRadiusWeapon);
        // The comparison is strict: an enemy at path position 0 is not chosen, and of two that are
        // level the one earlier in the list wins, ground before air before sea.
        if (isInReach && enemy->PositionPath > (leader ? leader->PositionPath : 0)) leader = enemy.get();
    }
    return leader;
}

void BlackHoleStrike::setLifted(UnitEnemy& enemy, bool isLifted) {
    enemy.status = isLifted ? UnitStatus::Disable : UnitStatus::Working;
    enemy.object().setActive(!isLifted);
    if (const Template* effect = Managers::engineLevel->GetExplosionTemplate(WEAPON_TYPE::BLACKHOLE, false))
        instantiate(*effect, enemy.object().position());
    playSound();
}

void BlackHoleStrike::playSound() {
    // Both lists must hold clips, since either may be picked from; if one is empty the strike
    // stays silent and longestSound_ remains 0.
    if (!Managers::engineLevel->isStarted() || soundFxList1.empty() || soundFxList2.empty()) return;
    const bool isFirstBusy = AudioSourceFx1->isPlaying();
    const AudioClip& clip = looksRng().pick(isFirstBusy ? soundFxList2 : soundFxList1);
    (isFirstBusy ? AudioSourceFx2 : AudioSourceFx1)->play(clip);
    longestSound_ = std::max(longestSound_, clip.length());
}

}  // namespace ember
