/*
 * Runs a mine through waiting, burning and bursting, all in fixed steps. A close enemy or another
 * weapon's message lights the fuse by setting the same flag, and the countdown then leads to one
 * blast at TargetPoint. A saved wave keeps the flag as its phase, along with the seconds left.
 */
#include "towers/weapons/w_bomber_mine.h"

#include <algorithm>

#include "core/managers.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"

namespace ember {

void WBomberMine::onStart() {
    Init();
    if (saved()) {
        takeUpFlight();
        // Phase 1 means a lit fuse, which is then also held until the battle runs.
        detonatorStart = isFuseHeldForPlay_ = saved()->phase == 1;
        TimerDetonator = saved()->timeLeft;
    }
    if (!ModelObject || !ModelObjectShadow) return;
    const float angle = rng().range(0.0f, 360.0f);
    ModelObject->setAngle(angle);
    ModelObjectShadow->setAngle(angle);
    placeShadow(1);
}

void WBomberMine::addState(SavedWave::DroppedWeapon& saved) const {
    saved.phase = detonatorStart ? 1 : 0;
    saved.timeLeft = TimerDetonator;
}

void WBomberMine::onFixedStep() {
    if (status != UnitStatus::Working) return;
    // The step in which an enemy lights the fuse returns here, so the countdown begins with the
    // next one.
    if (!detonatorStart) {
        detonatorStart = isUnderWay() && (isTouchedBy(engineLevel->TargetListGround, DetonatorRadiusGround) ||
                                          isTouchedBy(engineLevel->TargetListSea, DetonatorRadiusSea));
        return;
    }
    // Holds the fuse only up to the first step of a running battle. From then on each fixed step
    // burns it down.
    if (isFuseHeldForPlay_ && !Managers::isGameWork_cached) return;
    isFuseHeldForPlay_ = false;
    TimerDetonator -= GameTime::fixedStep;
    if (TimerDetonator > 0) return;
    status = UnitStatus::Finish;
    blastAt(TargetPoint);
}

// An enemy counts as close if its centre or any of its ExplosionPosition offsets lies within the
// radius, so a long unit can set off the mine with its end. The edge itself counts.
bool WBomberMine::isTouchedBy(const std::vector<UnitEnemy*>& enemies, float radius) const {
    return std::ranges::any_of(enemies, [&](const UnitEnemy* enemy) {
        const auto isClose = [&](Vec2 offset) {
            return distance(enemy->VirtualPosition + offset, TargetPoint) <= radius;
        };
        return enemy->isTargetable() && (isClose({0, 0}) || std::ranges::any_of(enemy->ExplosionPosition, isClose));
    });
}

// Lights the fuses of mines within a third of this weapon's blast radius: a radius of 3 reaches
// mines up to 1 away. They burst in their own later steps, not in this call. A weapon without a
// radius lights none.
void Weapon::SendMessageDetonatorMine(Vec2 location) const {
    const auto radius = Dictionary_CurrentValue.find(key::FireRadiusWeapon);
    if (!radius) return;
    for (const Object* object : world().findAllByTag(WBomberMine::objectTag)) {
        auto* mine = object->find<WBomberMine>();
        if (mine && distance(mine->VirtualPosition, location) <= *radius / 3) mine->DetonatorMine();
    }
}

}  // namespace ember
