/*
 * Burns the area around `TargetPoint` in cycles: a routine scorches it, waits out an interval in
 * fixed steps and goes round until the life is spent. Both timers are members, so that a saved
 * wave can hold them and `burn` can go on in mid-wait.
 */
#include "towers/weapons/w_napalm.h"

#include <utility>

#include "core/running_waits.h"
#include "engine/render/particle_system.h"

namespace ember {

void WNapalm::onStart() {
    Init();
    if (saved()) takeUpFlight();
    startInTurn(burn());
}

// A patch taken up from a saved wave goes on with the wait in which it stood.
Routine WNapalm::burn() {
    bool isTakenUp = saved().has_value();
    if (isTakenUp) {
        life_ = saved()->timeLeft;
        waitLeft_ = saved()->waitLeft;
    } else {
        if (const auto power = Dictionary_CurrentValue.find(key::Power)) scorch(*power);
        life_ = value(key::BurningLifeTime);
    }
    // An interval of 0 would never use up the life, and the loop would spin without suspending.
    const float interval = std::max(value(key::TimeIntervalBurningDamage), GameTime::fixedStep);
    for (; life_ > 0; life_ -= interval) {
        // The wait taken up from a save follows a scorch already dealt, so the first pass skips
        // it.
        if (!std::exchange(isTakenUp, false)) {
            scorch(value(key::BurningPower));
            waitLeft_ = interval;
        }
        while (waitLeft_ > 0) {
            co_await nextFixedStep();
            if (Managers::isGameWork_cached) waitLeft_ -= GameTime::fixedStep;
        }
    }
    status = UnitStatus::Finish;
}

void WNapalm::addState(SavedWave::DroppedWeapon& saved) const {
    saved.timeLeft = life_;
    saved.waitLeft = waitLeft_;
}

void WNapalm::scorch(float damage) {
    AreaFlameDamageEnemies(TargetPoint, value(key::FireRadiusWeapon), damage, value(key::BurningPower),
                           value(key::BurningLifeTime));
}

void WNapalm::end() {
    if (auto* flames = NapalmObject ? NapalmObject->find<ParticleSystem>() : nullptr) flames->stop();
    object().destroy(3);
}

}  // namespace ember
