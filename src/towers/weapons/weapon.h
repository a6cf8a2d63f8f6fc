#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "level/unit_base.h"
#include "towers/tracked_object.h"
#include "towers/value_keys.h"

namespace ember {

class AudioSource;
class EngineLevel;
class ParticleSystem;
class SpriteRenderer;

/// A projectile or an area effect, of a tower or of a strike. Its logical place advances in fixed steps and its object
/// follows every frame. The launcher sets the launch fields, and the kind then calls `Init`. On arrival the kind sets
/// `Finish`, and in its next frame `Remove`, with `RemoveWeapon`.
class Weapon : public IUnitBase {
public:
    Weapon* _Weapon() override { return this; }
    /// After the towers: a weapon acts on what they have left in the step, whether the tower or the weapon was made
    /// first, as a loaded level, which makes the weapons it goes on with after the towers, must do too.
    StepRank stepRank() const override { return StepRank::Last; }

    void onDestroy() override { releaseFlight(); }

    virtual void AddWeaponToPool() {}
    virtual void AddTarget(UnitEnemy& /*enemy*/) {}
    virtual void RemoveTarget(UnitEnemy& /*enemy*/) {}
    virtual bool isAddTarget() const { return status == UnitStatus::Working; }

    // The template's parts. Any of them may be missing.

    WEAPON_TYPE WeaponType{};
    Ref<Object> ModelObject, ModelObjectShadow;
    Ref<SpriteRenderer> spriteWeapon;
    /// How far the shadow falls, in multiples of the level's shadow vector.
    float OffsetShadow = 0.4f;
    Ref<ParticleSystem> particleFlame, particleSmoke;
    /// Each flight draws one clip from each list.
    std::vector<AudioClip> soundLaunch, soundExplode;
    Ref<AudioSource> sndFXFire, sndFXExplosion;

    // Launch fields.

    Vec2 VirtualPosition{0};
    float VirtualAngle = 0;
    Vec2 TargetPoint{0};
    /// What a homing kind takes its `TargetPoint` from.
    TrackedObject Target;
    /// Credited with the damage; none for a strike's weapon.
    Ref<Tower> TowerOwner;
    ValueDictionary Dictionary_CurrentValue;
    bool isHellFire = false;
    /// The axis of the weave, and the length of flight at which it has its full width.
    Vec2 offsetMissleVector{0};
    float MaxTargetDistance = 1;
    /// Its place among the weapons of its strike, from 1.
    int numberMissle = 0;
    bool InitUniqueName = true;

    // Flight.

    Ref<EngineLevel> engineLevel;
    Vec2 startPoint{0};
    float beginTargetDistance = 0;
    /// How far the weapon may move in this fixed step.
    float DistanceCurrentFrame = 0;
    float LifeTime = 0;
    /// It has arrived.
    bool isEnd = false;
    /// Seconds until a spent shell returns to its pool.
    float DisableDelayTimeLeft = 0;

    /// Begins a flight.
    void Init();
    /// The weave: what to add to `TargetPoint` in this step.
    Vec2 GetOffsetVector() const;
    void MoveWeapon(Vec2 vOffsetVect = {});
    void RotateWeapon(Vec2 vOffsetVect = {});
    /// Flies straight on, and then turns a little towards the target.
    void MoveRotateWeaponFoward(Vec2 vOffsetVect);
    /// True from the step on in which the target is within reach.
    bool CheckEnd(float accuracy = 0);
    void setEnd() { isEnd = true; }
    /// Ends the flight with its explosion. With `isDestroy` the weapon goes once its trails and sounds have died away.
    void RemoveWeapon(bool isDestroy);
    void DisableWeapon();

    // Damage. An area reaches ground and sea units, and falls off evenly from its centre to its rim.

    float ArmorDestructionForce = 0;

    void AreaDamageEnemies(Vec2 location, float radius, float damage);
    void AreaFlameDamageEnemies(Vec2 location, float radius, float damage, float burningPower, float BurningLifeTime);
    void AreaFreezeDamageEnemies(Vec2 location, float radius, float damage, float frozenVelosity, float frozenTime);
    void AddDamage(UnitEnemy& enemy, float distance, float radius, float damage);
    void AddFlameDamage(UnitEnemy& enemy, float distance, float radius, float damage, float burningPower,
                        float BurningLifeTime);
    void AddFreezeDamage(UnitEnemy& enemy, float distance, float radius, float damage, float frozenVelosity,
                         float frozenTime);
    /// Lights the mines within a third of the blast radius.
    void SendMessageDetonatorMine(Vec2 location) const;
    bool isValidTarget(const UnitEnemy* enemy) const { return enemy && enemy->isTargetable(); }

protected:
    /// Flying, in a battle that is running.
    bool isUnderWay() const;
    /// Counts one fixed step of flight at that speed.
    void beginStep(float speed);
    /// Moves and turns the object after the logical place.
    void chase(float speed);
    /// The share of the way that the object has behind it.
    float flownFraction() const;
    /// Shrinks the model and draws its shadow in during the second half of the way.
    void showFall(float smallestScale);
    /// `height` scales how far the shadow falls.
    void placeShadow(float height);
    void scaleModel(float scale);
    /// 1 at the centre of an area and 0 at its rim.
    static float falloff(float distance, float radius);

private:
    /// The level's count of this kind's live weapons, if it keeps one.
    int* liveCount() const;
    void takeUniqueName();
    /// The share of their trails that weapons can afford just now.
    float trailFactor() const;
    void startTrails();
    void chooseSounds();
    void showModel(bool isShown);
    void showExplosion();
    /// These two return the seconds for which the weapon must stay.
    float stopTrails();
    float playExplosionSound();
    /// Gives back all that the flight has counted in the level.
    void releaseFlight();

    std::string templateName_;
    bool isCounted_ = false;
    /// This flight's sounds count against the level's caps.
    bool isPlayFireWeapon = false;
    bool isPlayExplosionWeapon = false;
    /// This flight's entry in the level's recent explosions.
    Vec3 ExplosionDataVector{0};
    /// The trails as the template has them; 0 until the first flight.
    float Smoke_startLifetime = 0, Smoke_maxParticles = 0, Smoke_emissionRate = 0;
    float Flame_startLifetime = 0, Flame_maxParticles = 0, Flame_emissionRate = 0;
};

}  // namespace ember
