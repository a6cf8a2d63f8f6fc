/*
 * Gives a crater's particle its angle, size and lifetime, and has the object destroyed when that
 * same lifetime is over.
 */
#include "level/effects/crater_effect.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"

namespace ember {

void CraterEffect::Init(float lifeTime, float scaleXY) {
    object().setAngle(static_cast<float>(looksRng().range(0, 360)));
    particle->startSize *= scaleXY;
    particle->startLifetime = lifeTime;
    object().destroy(lifeTime);
}

}  // namespace ember
