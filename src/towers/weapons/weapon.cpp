/*
 * Handles what surrounds a weapon's flight. `Init` resets the object, counts it in the level and
 * starts its trails and sounds; `RemoveWeapon` shows the burst and works out how long the object
 * must outlast it; `releaseFlight` gives back what was counted. The live counts, sound counts and
 * recent explosions belong to the level and are shared between weapons, so a flight keeps flags
 * for what it has taken. Shells from a pool pass through `Init` again, which is why it clears the
 * state of the last flight.
 */
#include "towers/weapons/weapon.h"

#include <fmt/format.h>

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "level/camera/camera_effect_snake.h"
#include "level/engine_level.h"
#include "towers/visuals/set_playing.h"

namespace ember {
namespace {

/// Below this frame rate, missiles leave half their trails.
constexpr int lowFrameRate = 20;

// The three references keep the template's values from the first flight, so that a reused weapon
// scales the originals and not its last result: a lifetime of 2 at factor 0.5 gives 1 on each
// flight, instead of 1 and then 0.5.
void scaleTrail(const Ref<ParticleSystem>& trail, float factor, float& lifetime, float& maxParticles, float& rate) {
    if (lifetime == 0) lifetime = trail->startLifetime;
    if (maxParticles == 0) maxParticles = static_cast<float>(trail->maxParticles);
    if (rate == 0) rate = trail->emissionRate;
    trail->startLifetime = factor * lifetime;
    trail->maxParticles = truncateToInt(factor * maxParticles);
    trail->emissionRate = factor * rate;
    setPlaying(trail, factor > 0);
}

/// Plays a sound and counts it, unless too many of its kind are playing already.
bool playCounted(AudioSource& source, UNIT_TYPE kind, bool isNeverHeldBack) {
    EngineLevel& level = *Managers::engineLevel;
    int& playing = lookUp(level.Dictionary_SoundExplosionCount, kind);
    // A sound that is never held back still counts, so the number playing may pass the maximum and
    // silence others until it drops.
    if (!isNeverHeldBack && playing >= lookUp(level.Dictionary_SoundExplosionCountMax, kind)) return false;
    source.play();
    ++playing;
    return true;
}

bool isArtillery(WEAPON_TYPE type) {
    return type == WEAPON_TYPE::MORTAL || type == WEAPON_TYPE::TORNADO;
}

bool isPooled(WEAPON_TYPE type) {
    return isArtillery(type) || type == WEAPON_TYPE::MISSLE;
}

// These kinds have their effect instantiated from a template of the level; the rest go through
// `ExplodeObject`.
bool hasOwnExplosion(WEAPON_TYPE type) {
    using enum WEAPON_TYPE;
    return type == BOMBER || type == LIGHTNING_FIREBALL || type == NUCLEAR || type == EMP || type == BLACKHOLE;
}

}  // namespace

void Weapon::Init() {
    // Has to come before `liveCount` and the trails, which reach the level through this field.
    engineLevel = Managers::engineLevel;
    status = UnitStatus::Initializing;
    isEnd = isPlayFireWeapon = isPlayExplosionWeapon = false;
    // Nor does a shell from the pool bring the stride of its last flight into the test of its first step.
    LifeTime = DisableDelayTimeLeft = DistanceCurrentFrame = 0;
    startPoint = VirtualPosition;
    beginTargetDistance = distance(VirtualPosition, TargetPoint);
    ArmorDestructionForce = Dictionary_CurrentValue.find(key::ArmorDestructionForce).value_or(ArmorDestructionForce);

    if (InitUniqueName) takeUniqueName();
    // Counted before `startTrails`, so that the crowd test in `trailFactor` includes this weapon.
    if (int* count = liveCount()) ++*count;
    // Set for kinds without a live count too, since their sounds and explosion entry also have to
    // be given back.
    isCounted_ = true;
    showModel(true);
    if (ModelObjectShadow) ModelObjectShadow->setLocalPosition({0, 0});
    startTrails();
    chooseSounds();
    status = UnitStatus::Working;
}

void Weapon::takeUniqueName() {
    // The name is kept once, before a number is added. A reused "Shell" thus becomes "Shell12" and
    // later "Shell57", not "Shell1257".
    if (templateName_.empty()) {
        templateName_ = object().name;
        // Room for any number, so that no later flight allocates.
        for (std::string* name : {&UniqueName, &object().name})
            name->reserve(templateName_.size() + std::numeric_limits<int>::digits10 + 1);
    }
    UniqueName = templateName_;
    const fmt::format_int number(++DataManager::NumberOfWeapon);
    UniqueName.append(number.data(), number.size());
    object().name = UniqueName;
}

int* Weapon::liveCount() const {
    switch (WeaponType) {
        case WEAPON_TYPE::MISSLE: return &engineLevel->LifeWeaponMissleCount;
        case WEAPON_TYPE::TORNADO: return &engineLevel->LifeWeaponTornadoCount;
        default: return nullptr;
    }
}

float Weapon::trailFactor() const {
    // Without `EnableSmoke` both trails stop, the flame as well as the smoke. Otherwise kinds that
    // have no live count keep their full trails, whatever the frame rate.
    if (!userData().EnableSmoke) return 0;
    const int* count = liveCount();
    const int crowd = WeaponType == WEAPON_TYPE::MISSLE ? EngineDefine::MAX_PARTICLE_SYSTEM_WEAPON_MISSLE
                                                        : EngineDefine::MAX_PARTICLE_SYSTEM_WEAPON_TORNADO;
    return count && (*count > crowd || Managers::dataManager->FPS < lowFrameRate) ? 0.5f : 1;
}

void Weapon::startTrails() {
    const float factor = trailFactor();
    if (particleSmoke) {
        particleSmoke->sortingOrder = engineLevel->GetOrderSortingLayerParticleSmoke();
        scaleTrail(particleSmoke, factor, Smoke_startLifetime, Smoke_maxParticles, Smoke_emissionRate);
    }
    if (particleFlame) {
        particleFlame->sortingOrder = engineLevel->GetOrderSortingLayerParticleFlame();
        scaleTrail(particleFlame, factor, Flame_startLifetime, Flame_maxParticles, Flame_emissionRate);
    }
}

void Weapon::chooseSounds() {
    if (sndFXFire && !soundLaunch.empty()) {
        sndFXFire->clip = looksRng().pick(soundLaunch);
        isPlayFireWeapon = playCounted(*sndFXFire, UNIT_TYPE::TOWER, isArtillery(WeaponType));
    }
    if (sndFXExplosion && !soundExplode.empty()) sndFXExplosion->clip = looksRng().pick(soundExplode);
}

void Weapon::showModel(bool isShown) {
    if (ModelObject) ModelObject->setActive(isShown);
    if (ModelObjectShadow) ModelObjectShadow->setActive(isShown);
}

void Weapon::RemoveWeapon(bool isDestroy) {
    showExplosion();
    if (engineLevel->cameraEffectSnake) engineLevel->cameraEffectSnake->AddExplosionForSnake();
    // These calls also stop the trails and start the blast's sound. The longest of them decides: a
    // trail of 1.5 seconds, a launch clip of 2 and a blast clip of 3 keep the weapon for 3
    // seconds.
    const float delay = std::max({stopTrails(), sndFXFire ? sndFXFire->clip.length() : 0, playExplosionSound()});
    showModel(false);

    // Kinds outside the pools give back their counts when they are destroyed, through `onDestroy`.
    if (!isDestroy) return;
    if (isPooled(WeaponType))
        DisableDelayTimeLeft = delay;
    else
        object().destroy(delay);
}

void Weapon::showExplosion() {
    ExplosionRecords& recent = engineLevel->ExplosionDataPool;
    // Of several blasts close together in place and time, one effect is enough. The sound is
    // started separately and is not affected, and mines are exempt.
    if (WeaponType != WEAPON_TYPE::BOMBER_MINE &&
        recent.hasNear(VirtualPosition, EngineDefine::EXPLOSION_MIN_DISTANCE, EngineDefine::EXPLOSION_TIME))
        return;
    ExplosionDataVector = recent.add(VirtualPosition);

    if (!hasOwnExplosion(WeaponType))
        engineLevel->ExplodeObject(WeaponType, object().position());
    else if (const Template* effect = engineLevel->GetExplosionTemplate(WeaponType, false))
        instantiate(*effect, object().position()).destroy(EngineDefine::GetMaxTimeExplosion(WeaponType));
}

float Weapon::stopTrails() {
    float longestLife = 0;
    for (ParticleSystem* trail : {particleFlame.get(), particleSmoke.get()}) {
        if (!trail) continue;
        longestLife = std::max(longestLife, trail->startLifetime);
        trail->stop();
    }
    return longestLife;
}

float Weapon::playExplosionSound() {
    if (!sndFXExplosion || !sndFXExplosion->clip) return 0;
    // Blasts of strikes, which have no tower, and of hell-fire artillery are heard whatever the
    // cap.
    const bool isNeverHeldBack = !TowerOwner || (isHellFire && isArtillery(WeaponType));
    isPlayExplosionWeapon = playCounted(*sndFXExplosion, UNIT_TYPE::WEAPON, isNeverHeldBack);
    return isPlayExplosionWeapon ? sndFXExplosion->clip.length() : 0;
}

void Weapon::DisableWeapon() {
    releaseFlight();
    AddWeaponToPool();
}

void Weapon::releaseFlight() {
    // Both `DisableWeapon` and `onDestroy` lead here. The exchange lets one call through for each
    // `Init`, so no count is lowered twice, and a weapon destroyed before its `Init` lowers none.
    if (!std::exchange(isCounted_, false) || !engineLevel) return;
    if (int* count = liveCount()) --*count;
    if (isPlayFireWeapon) --lookUp(engineLevel->Dictionary_SoundExplosionCount, UNIT_TYPE::TOWER);
    if (isPlayExplosionWeapon) --lookUp(engineLevel->Dictionary_SoundExplosionCount, UNIT_TYPE::WEAPON);
    engineLevel->ExplosionDataPool.remove(ExplosionDataVector);
}

}  // namespace ember
