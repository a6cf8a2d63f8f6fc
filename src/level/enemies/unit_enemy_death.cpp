/*
 * Takes an enemy unit from the end of its play back to the pool. DestroyUnitEnemyObject() moves
 * the status from Finish to Remove and chooses between a plain exit, an explosion, and an
 * explosion with a crater. Each way hides the parts and sets DisableDelayTimeLeft, which onFrame()
 * counts down before it calls DisableUnitEnemy(). That call gives back the blast record and sound
 * slot held in EngineLevel, then returns the unit.
 */
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "level/effects/crater_effect.h"
#include "level/enemies/progress_bar_health.h"
#include "level/enemies/sound_explosion.h"
#include "level/enemies/unit_enemy.h"
#include "level/enemies/vector2_extension.h"
#include "level/engine_level.h"

namespace ember {
namespace {

/// The lowest frame rates at which a death still shows these.
constexpr int frameRateForExplosions = 16;
constexpr int frameRateForCraters = 26;

bool isGroundMachine(UNIT_TYPE type) {
    return type == UNIT_TYPE::MACHINE || type == UNIT_TYPE::TANK || type == UNIT_TYPE::ROBOT;
}

// Explode() adds to this set and release() removes from it, so UnitType must stay the same between
// the two.
ExplosionRecords& recordsFor(UNIT_TYPE type, EngineLevel& level) {
    return type == UNIT_TYPE::HUMAN ? level.ExplosionHumanDataPool : level.ExplosionDataPool;
}

// The result points into sounds and is null for a type without explosion clips, soldiers among
// them.
const SoundExplosion::Clips* clipsFor(UNIT_TYPE type, const SoundExplosion& sounds) {
    using enum UNIT_TYPE;
    switch (type) {
        case MACHINE:
        case SEA_LIGHT: return &sounds.SOUND_EXPLOSION_CAR;
        case TANK:
        case SEA: return &sounds.SOUND_EXPLOSION_TANK;
        case ROBOT: return &sounds.SOUND_EXPLOSION_MECH;
        default: return nullptr;
    }
}

}  // namespace

bool UnitEnemy::wasBlownUp() const {
    using enum WEAPON_TYPE;
    const WEAPON_TYPE weapon = WeaponEnemyType;
    return weapon == MORTAL || weapon == TORNADO || weapon == BOMBER || weapon == BOMBER_MINE || weapon == NUCLEAR;
}

bool UnitEnemy::isCharred() const {
    using enum WEAPON_TYPE;
    // For a soldier this means a smaller crater, picked from the black templates instead of the
    // blood ones.
    return WeaponEnemyType == LAZER || WeaponEnemyType == LIGHTNING || WeaponEnemyType == FLAME;
}

void UnitEnemy::DestroyUnitEnemyObject(bool isDestroyUnitEnemy) {
    // Moving on from Finish lets the death run once; a second call returns here.
    if (status != UnitStatus::Finish) return;
    status = UnitStatus::Remove;
    if (AnimatorUnit) AnimatorUnit->setEnabled(false);
    AnimationFrameCount = 0;
    progressBarHealth->hide();
    progressBarHealth->object().setActive(false);
    FlameSmokeActive(false);
    stopEngine();

    const int frameRate = Managers::dataManager->FPS;
    // A soldier can leave a mark whatever killed him, a ground machine only when wasBlownUp()
    // holds. A tank killed by MORTAL at 30 frames per second gets explosion and crater, at 20 the
    // explosion alone, at 15 neither.
    const bool marksTheGround = UnitType == UNIT_TYPE::HUMAN || (isGroundMachine(UnitType) && wasBlownUp());
    if (!isDestroyUnitEnemy || frameRate < frameRateForExplosions)
        DestroyUnitObject();
    else if (marksTheGround && frameRate >= frameRateForCraters)
        ExplodeUnitAndCrater();
    else
        ExplodeUnit();
}

void UnitEnemy::ExplodeUnit() {
    blowUp(false);
}

void UnitEnemy::ExplodeUnitAndCrater() {
    blowUp(true);
}

void UnitEnemy::blowUp(bool leavesCrater) {
    FlameSmokeActive(false);
    Explode();
    if (leavesCrater) setCrater(EngineDefine::TIMELEFT_CRATER);
    // The unit stays out of the pool until the longer of the two is over: a clip of 2.5 seconds
    // outlasts particles of 1.5.
    DestroyUnitObject(std::max(PlaySoundExplosion(), GetParticleLifeTime()));
}

void UnitEnemy::DestroyUnitObject() {
    DestroyUnitObject(GetParticleLifeTime());
}

void UnitEnemy::DestroyUnitObject(float lifetime) {
    showParts(false);
    DisableDelayTimeLeft = lifetime;
}

void UnitEnemy::FlameSmokeActive(bool isEnable) {
    const auto turn = [&](const Ref<ParticleSystem>& effect) {
        if (effect) isEnable ? effect->play() : effect->stop();
    };
    turn(particleSmokeBlack);
    turn(particleFlame);
    // Kept in step with the particles, because updateFlame() acts only when this differs from the
    // burning state.
    isFlameLit_ = isEnable;
    std::ranges::for_each(particleEffectList, turn);
}

// Smoke and flame times are added, then raised to the longest of the other effects. Smoke of 1
// second and flame of 0.5 give 1.5; an effect with a duration of 2 makes it 2.
float UnitEnemy::GetParticleLifeTime() const {
    float seconds = 0;
    if (particleSmokeBlack) seconds += particleSmokeBlack->startLifetime;
    if (particleFlame) seconds += particleFlame->startLifetime;
    for (const auto& effect : particleEffectList)
        if (effect) seconds = std::max({seconds, effect->startLifetime, effect->duration()});
    return seconds;
}

bool UnitEnemy::Explode(float /*szExplosion*/) {
    const bool isHuman = UnitType == UNIT_TYPE::HUMAN;
    const float reach = isHuman ? EngineDefine::EXPLOSION_HUMAN_MIN_DISTANCE : EngineDefine::EXPLOSION_MIN_DISTANCE;
    const float age = isHuman ? EngineDefine::EXPLOSION_HUMAN_TIME : EngineDefine::EXPLOSION_TIME;
    ExplosionRecords& recent = recordsFor(UnitType, *engineLevel);
    // Units dying close together share one blast. Soldiers have their own set and limits, so
    // theirs never holds back a tank's.
    if (recent.hasNear(VirtualPosition, reach, age)) return false;
    ExplosionDataVector = recent.add(VirtualPosition);

    const Vec2 centre = object().position();
    // A unit without listed points gets one explosion at its centre. Otherwise each point turns
    // with the body: (1, 0) at 90 degrees becomes (0, 1) before the centre is added.
    if (ExplosionPosition.empty()) engineLevel->ExplodeObject(UnitType, WeaponEnemyType, centre);
    for (const Vec2 point : ExplosionPosition)
        engineLevel->ExplodeObject(UnitType, WeaponEnemyType, centre + Vector2Extension::Rotate(point, VirtualAngle));
    return true;
}

AudioClip UnitEnemy::GetExplosionAudioClip() const {
    const EngineLevel& level = *engineLevel;
    // At the limit for its type the unit dies silently, and PlaySoundExplosion() then returns 0.
    if (lookUp(level.Dictionary_SoundExplosionCount, UnitType) >=
        lookUp(level.Dictionary_SoundExplosionCountMax, UnitType))
        return {};
    const auto* clips = level.soundExplosion ? clipsFor(UnitType, *level.soundExplosion) : nullptr;
    return clips && !clips->empty() ? looksRng().pick(*clips) : AudioClip();
}

float UnitEnemy::PlaySoundExplosion() {
    const AudioClip clip = AudioSourceExplode ? GetExplosionAudioClip() : AudioClip();
    if (!clip) return 0;
    AudioSourceExplode->playOneShot(clip);
    // Tells release() to give back the slot counted on the next line.
    isPlaySoundExplosion = true;
    ++lookUp(engineLevel->Dictionary_SoundExplosionCount, UnitType);
    return clip.length();
}

// A percentage, which setCrater() divides by 100: 120 for a tank becomes 1.2.
float UnitEnemy::GetSizeCrater() const {
    const auto between = [](int low, int high) { return static_cast<float>(looksRng().range(low, high)); };
    switch (UnitType) {
        case UNIT_TYPE::HUMAN: return isCharred() ? between(40, 50) : between(80, 90);
        case UNIT_TYPE::MACHINE: return between(90, 110);
        case UNIT_TYPE::TANK: return between(115, 130);
        case UNIT_TYPE::ROBOT: return between(130, 140);
        default: return 100;
    }
}

void UnitEnemy::setCrater(float lifeTime) {
    const bool isHuman = UnitType == UNIT_TYPE::HUMAN;
    if (!isHuman && !isGroundMachine(UnitType)) return;
    const auto& craters =
        isHuman && !isCharred() ? engineLevel->BloodCraterTemplateList : engineLevel->BlackCraterTemplateList;
    if (craters.empty()) return;

    const Object& crater = instantiate(looksRng().pick(craters), object().position());
    if (auto* effect = crater.find<CraterEffect>()) effect->Init(lifeTime, GetSizeCrater() / 100);
}

void UnitEnemy::DisableUnitEnemy() {
    release();
    AddUnitEnemyToPool();
}

void UnitEnemy::release() {
    if (!engineLevel) return;
    // Clearing the flag as it is read keeps a second call from lowering the count twice.
    if (std::exchange(isPlaySoundExplosion, false)) --lookUp(engineLevel->Dictionary_SoundExplosionCount, UnitType);
    recordsFor(UnitType, *engineLevel).remove(ExplosionDataVector);
}

void UnitEnemy::AddUnitEnemyToPool() {
    ++life_;
    engineLevel->returnToPool(*this);
}

void UnitEnemy::forgetLastLife() {
    FrozenTime = BurningLifeTime = BurningPower = OverHeatTime = 0;
    FrozenVelosityCoeff = VelosityCoeff = 1;
    theoreticalDamage = DistanceCurrentFrame = DisableDelayTimeLeft = VirtualAngle = 0;
    RandomOffsetVector = {0, 0};
    WeaponEnemyType = {};
    TowerLastDamage = nullptr;
    StrikeBonusName.clear();

    if (is_sprite) setTint(ColorSave);
    isFadeFrozenColor = false;
    // Deactivating puts the fire out, but the next unit may be a soldier, who burns in the middle.
    for (const auto& fire : {particleFlame, particleSmokeBlack})
        if (fire) fire->object().setLocalPosition({0, 0});
}

}  // namespace ember
