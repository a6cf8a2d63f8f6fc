#include "towers/weapons/w_napalm.h"

#include "core/running_waits.h"
#include "engine/render/particle_system.h"

namespace ember {

void WNapalm::onStart() {
    Init();
    startRoutine(burn());
}

Routine WNapalm::burn() {
    if (const auto power = Dictionary_CurrentValue.find(key::Power)) scorch(*power);
    const float interval = std::max(value(key::TimeIntervalBurningDamage), GameTime::fixedStep);
    for (float life = value(key::BurningLifeTime); life > 0; life -= interval) {
        scorch(value(key::BurningPower));
        co_await runningSeconds(interval);
    }
    status = UnitStatus::Finish;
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
