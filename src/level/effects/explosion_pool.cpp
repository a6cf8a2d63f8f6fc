/*
 * Starts an explosion's particles with a time limit that depends on the weapon, then returns the
 * object to the level's pool.
 */
#include "level/effects/explosion_pool.h"

#include "core/managers.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"

namespace ember {

void ExplosionPool::onCreate() {
    if (!ps) ps = object().find<ParticleSystem>();
}

void ExplosionPool::Play(UNIT_TYPE unit, WEAPON_TYPE weapon) {
    unitType = unit;
    weaponType = weapon;
    if (ps) ps->play();
    TimeLeft = EngineDefine::GetMaxTimeExplosion(weapon);
}

void ExplosionPool::onFrame() {
    // Only the frame that brings the time down to 0 gets past this, so each play returns once.
    if (TimeLeft <= 0 || (TimeLeft -= gameTime().delta()) > 0) return;
    Managers::engineLevel->returnToPool(*this);
}

}  // namespace ember
