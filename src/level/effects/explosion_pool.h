#pragma once

#include "core/engine_define.h"
#include "engine/scene/component.h"

namespace ember {

class ParticleSystem;

/// An explosion that hands itself back to the level's pool of its kind when its time is up.
class ExplosionPool : public Component {
public:
    /// Left empty, it is the particle system of the same object.
    Ref<ParticleSystem> ps;

    UNIT_TYPE unitType{};
    WEAPON_TYPE weaponType{};
    /// Seconds of game time.
    float TimeLeft = 0;

    /// As the death of a unit by that weapon.
    void Play(UNIT_TYPE unit, WEAPON_TYPE weapon);
    /// As the weapon's own blast.
    void Play(WEAPON_TYPE weapon) { Play(UNIT_TYPE::WEAPON, weapon); }

    void onCreate() override;
    void onFrame() override;
};

}  // namespace ember
