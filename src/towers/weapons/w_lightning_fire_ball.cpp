/*
 * Drives a drifting ball that strikes several enemies at a time and bursts when its life runs out.
 * Two routines run side by side: LightningFire chooses targets, deals damage and waits out the
 * reload, while WeaponUpdate moves the ball from one random point to the next. Both read the same
 * VirtualPosition. The fixed step counts the life down and ends both by finishing the weapon, and
 * the fields in which they keep their waits let a saved wave resume them midway.
 */
#include "towers/weapons/w_lightning_fire_ball.h"

#include <numeric>

#include "core/game_event_define.h"
#include "core/running_waits.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "towers/engine_tower.h"
#include "towers/visuals/lightning_renderer.h"

namespace ember {
namespace {

/// How far it may head from where it was dropped, in multiples of its reach.
constexpr float leash = 1.5f;

/// In the order in which it strikes them.
std::array<const std::vector<UnitEnemy*>*, 3> targetLists(const EngineLevel& level) {
    return {&level.TargetListAir, &level.TargetListGround, &level.TargetListSea};
}

}  // namespace

void WLightningFireBall::onCreate() {
    status = UnitStatus::Initializing;
    messenger().addListener(GameEventDefine::TOWER_BASE_RADIUS, *this, &WLightningFireBall::OnTowerBaseRadius);
}

void WLightningFireBall::onStart() {
    // The registry knows it by its present name.
    InitUniqueName = false;
    Init();
    // Targets and bolts are paired by index, so there may be no more targets than bolts: a count
    // of 5 with 3 bolts becomes 3. The reference writes the limit back for chooseTargets to read.
    float& targetCount = Dictionary_CurrentValue[key::DamageCountTargets];
    targetCount = std::min(targetCount, static_cast<float>(lightningEffects.size()));
    for (const Ref<LightningRenderer>& bolt : lightningEffects) bolt->FireRadius = value(key::FireRadiusWeapon);
    // Counts down here, from the full life. A saved flight, taken up below, replaces it with what
    // was left.
    LifeTime = value(key::LightningLifeTime);
    if (saved()) {
        takeUpFlight();
        WeaponVelosity = saved()->speed;
    }
    // The routines start only after the saved flight is restored: one resumed in the middle of a
    // leg uses the restored TargetPoint and speed without choosing new ones.
    startInTurn(LightningFire());
    startInTurn(WeaponUpdate());
}

void WLightningFireBall::onFixedStep() {
    if (!isUnderWay()) return;
    LifeTime -= GameTime::fixedStep;
    if (LifeTime > 0) return;
    status = UnitStatus::Finish;
    Managers::engineTower->TowerRemoveHandler(*this);
    // Bursts where the ball is, since TargetPoint is only the end of its present leg.
    blastAt(VirtualPosition);
}

// Lets the picture follow the position that the fixed steps set, at the ball's own speed, so it
// does not jump from step to step.
void WLightningFireBall::showFlight() {
    object().setPosition(moveTowards(object().position(), VirtualPosition, gameTime().delta() * WeaponVelosity));
}

void WLightningFireBall::end() {
    StopLightning();
    RemoveWeapon(true);
}

void WLightningFireBall::StopLightning() {
    sndLightningFire->stop();
    for (const Ref<LightningRenderer>& bolt : lightningEffects) bolt->ClearTarget();
}

// Taken up from a saved wave, each routine goes on with the wait in which it stood.
Routine WLightningFireBall::LightningFire() {
    bool isTakenUp = saved().has_value();
    reloadLeft_ = isTakenUp ? saved()->timeLeft : 0;
    while (isAlive()) {
        // True for the first pass only: the saved ball had already struck, so just the rest of its
        // reload is waited out. With 0.4 seconds left, it chooses new targets after those.
        if (!std::exchange(isTakenUp, false)) {
            chooseTargets();
            DamageTargetsList.empty() ? StopLightning() : strikeTargets();
            // On an empty map it does not reload, and so meets the first enemy at once.
            reloadLeft_ = hasEnemies() ? value(key::LightningFireReload) : 0;
        }
        for (; reloadLeft_ > 0 && isAlive(); reloadLeft_ -= GameTime::fixedStep) {
            // Checked in every step of the reload, so that a bolt does not hang on an enemy that
            // is no longer targetable.
            dropSpentBolts();
            co_await nextRunningStep();
        }
        // The last subtraction can end below zero, and this field goes into the save.
        reloadLeft_ = 0;
        // On an empty map this is the only wait in the pass. Without it the loop would never hand
        // back control.
        co_await nextRunningStep();
    }
}

bool WLightningFireBall::hasEnemies() const {
    return std::ranges::any_of(targetLists(*engineLevel), [](const auto* enemies) { return !enemies->empty(); });
}

// Takes the first enemies in reach in list order, not the nearest: with a count of 3, two air
// units and four ground units in reach, it takes both air units and the first ground unit. The two
// lists it fills stay parallel, and their index also picks the bolt.
void WLightningFireBall::chooseTargets() {
    const float reach = value(key::FireRadiusWeapon);
    const int count = truncateToInt(value(key::DamageCountTargets));
    DamageTargetsList.clear();
    WeightCoefficientOfDamageList.clear();
    for (const auto* enemies : targetLists(*engineLevel)) {
        for (UnitEnemy* enemy : *enemies) {
            if (std::ssize(DamageTargetsList) >= count) return;
            const float gap = distance(enemy->VirtualPosition, VirtualPosition);
            if (gap > reach || !enemy->isTargetable()) continue;
            DamageTargetsList.emplace_back(enemy);
            WeightCoefficientOfDamageList.push_back(falloff(gap, reach));
        }
    }
}

void WLightningFireBall::strikeTargets() {
    if (!sndLightningFire->isPlaying()) sndLightningFire->play();
    const std::vector<float>& weights = WeightCoefficientOfDamageList;
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (std::size_t index = 0; index < weights.size(); ++index) {
        UnitEnemy& enemy = *DamageTargetsList[index];
        // The shares add up to 1, so LightningPower is divided among the targets and not dealt to
        // each: weights of 3 and 1 give 0.75 and 0.25. If all weights are zero, an even split
        // avoids dividing by zero.
        const float share = sum > 0 ? weights[index] / sum : 1 / static_cast<float>(weights.size());
        enemy.WeaponEnemyType = WeaponType;
        enemy.AddDamage(TowerOwner.get(), value(key::LightningPower) * share, value(key::ArmorDestructionForce));
        lightningEffects[index]->SetTarget(object(), enemy);
    }
}

// Clears only the bolt and leaves the target in its list, as removing it would shift the pairing
// by index.
void WLightningFireBall::dropSpentBolts() {
    for (std::size_t index = 0; index < DamageTargetsList.size(); ++index)
        if (!DamageTargetsList[index].isTargetable()) lightningEffects[index]->ClearTarget();
}

// phase_ tells a save where this routine waits: 0 is the delay before the first move, 1 a leg
// towards TargetPoint, 2 the single step between legs. takenUpIn leads a resumed ball straight to
// its saved phase and is then cleared, so that later passes choose their legs as usual.
Routine WLightningFireBall::WeaponUpdate() {
    std::optional<int> takenUpIn = saved() ? std::optional(saved()->phase) : std::nullopt;
    if (!takenUpIn || *takenUpIn == 0) {
        phase_ = 0;
        delayLeft_ = takenUpIn ? saved()->waitLeft : value(key::LightningDelayMoving);
        while (delayLeft_ > 0) {
            co_await nextFixedStep();
            // Wakes in every fixed step, but counts only those of a running battle.
            if (Managers::isGameWork_cached) delayLeft_ -= GameTime::fixedStep;
        }
        takenUpIn.reset();
    }
    while (isAlive()) {
        if (!takenUpIn) chooseLeg();
        if (!takenUpIn || *takenUpIn == 1) {
            phase_ = 1;
            bool isTakenUpOnLeg = takenUpIn.has_value();
            // A leg is saved while it waits below, after that step's move. So a resumed leg first
            // finishes the wait without moving, even if it is already within 1 of its point.
            while (isTakenUpOnLeg || (isAlive() && distance(TargetPoint, VirtualPosition) >= 1)) {
                if (!std::exchange(isTakenUpOnLeg, false)) {
                    DistanceCurrentFrame = GameTime::fixedStep * WeaponVelosity;
                    MoveWeapon();
                }
                co_await nextRunningStep();
            }
        }
        takenUpIn.reset();
        phase_ = 2;
        co_await nextRunningStep();
    }
}

void WLightningFireBall::addState(SavedWave::DroppedWeapon& saved) const {
    saved.speed = WeaponVelosity;
    saved.phase = phase_;
    saved.timeLeft = reloadLeft_;
    saved.waitLeft = delayLeft_;
}

void WLightningFireBall::chooseLeg() {
    reseed(VirtualPosition);
    const float reach = value(key::FireRadiusWeapon);
    const float spread = value(key::DispersionWeaponVelosity);
    // The absolute value keeps the speed from turning negative when the spread exceeds it: 2 with
    // a draw of -2.5 gives 0.5.
    WeaponVelosity = std::abs(value(key::WeaponVelosity) + rng().range(-spread, spread));
    TargetPoint = VirtualPosition + rng().pair(-reach, reach);
    // With a reach of 4, points up to 6 from the start are accepted.
    if (distance(TargetPoint, startPoint) <= leash * reach) return;

    const Vec2 direction = rotated({1, 0}, static_cast<float>(rng().range(1, 8) + 1) * 45);
    // Drawn around the start and not the present position, which brings a straying ball back.
    TargetPoint = startPoint + rng().pair(-reach, reach) * direction;
}

}  // namespace ember
