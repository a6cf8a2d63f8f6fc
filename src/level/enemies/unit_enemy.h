#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/render/sprite.h"
#include "engine/scene/random.h"
#include "level/unit_base.h"

namespace ember {

class Animator;
class AudioSource;
class EngineLevel;
class ParticleSystem;
class PathLevel;
class ProgressBarHealth;
class SpriteRenderer;
struct UnitEnemyData;

/// One enemy on the map. Its logical place advances along a lane in fixed steps, and its sprites chase that place every
/// frame. Only `EngineLevel::CreateUnitEnemy` makes one, and it lives many lives through a pool: refer to it by
/// `EnemyRef`.
class UnitEnemy final : public IUnitBase {
public:
    // What every fixed step and every tower's search reads comes first, in as few cache lines as will hold it.

    /// The logical position: what towers, weapons, strikes and spawners measure.
    Vec2 VirtualPosition{0};
    float HealthCurrent = 0;
    /// Damage that is already on its way in launched shots.
    float theoreticalDamage = 0;
    /// The fraction of its lane that lies behind it.
    float PositionPath = 0;
    float VirtualAngle = 0;
    /// World units a second.
    float MaxVelosity = 0;
    float VelosityCoeff = 1;
    float DistanceTraveled = 0;
    /// How far it moved in the last fixed step.
    float DistanceCurrentFrame = 0;
    /// Its place in a formation, relative to the lane.
    Vec2 RandomOffsetVector{0};
    /// Seconds of freezing and of burning that are left.
    float FrozenTime = 0;
    float BurningLifeTime = 0;
    Ref<PathLevel> _PathLevel;
    /// Its lane on the road.
    int PathNumber = 0;
    PATH_TYPE PathLevelType{};

    // Damage.

    float HealthFull = 100;
    float ArmorCurrent = 0;
    /// The speed factor that a frozen unit eases to.
    float FrozenVelosityCoeff = 1;
    /// Damage in each fixed step of burning.
    float BurningPower = 0;
    /// How long the present burn has lasted.
    float OverHeatTime = 0;
    /// The weapon of the last hit, which the attacker writes before `AddDamage`.
    WEAPON_TYPE WeaponEnemyType{};
    /// The tower that is credited with burn damage.
    Ref<Tower> TowerLastDamage;

    // Looks. The parts are the template's; only the body and the health bar are required.

    Vec2 InterpolatePosition{0};
    Vec2 shadowVector{0};
    float offsetShadowPos = 0.1f;
    /// Seconds for each frame of `spriteAnimate`, and until the next one.
    float AnimationTime = 0;
    float AnimationTimeLeft = 0;
    int AnimationFrameCount = 0;
    int AnimationFrameIndex = 0;
    bool isFadeFrozenColor = false;
    bool is_sprite = false;
    bool is_spriteShadowObject = false;
    bool is_particleFlame = false;
    bool is_particleSmokeBlack = false;
    bool is_AudioSourceFX = false;
    bool is_AudioSourceFXClip = false;
    std::vector<Sprite> AnimationFrame;
    Ref<Object> UnitEnemyTransform;
    Ref<Object> spriteObject;
    Ref<Object> spriteShadowObject;
    Ref<SpriteRenderer> spriteAnimate;
    Ref<ParticleSystem> particleFlame;
    Ref<ParticleSystem> particleSmokeBlack;
    /// The engine's loop.
    Ref<AudioSource> AudioSourceFX;
    /// How many more engines may be heard, shared by the units of one template so that a column stays a murmur.
    std::shared_ptr<int> freeEngineVoices = std::make_shared<int>(1);
    Ref<AudioSource> AudioSourceExplode;
    Ref<SpriteRenderer> sprite;
    Ref<SpriteRenderer> spriteShadow;
    /// The ice that grows over a frozen body, one unit square.
    Ref<SpriteRenderer> spriteRime;
    Ref<SpriteRenderer> spriteLeg1;
    Ref<SpriteRenderer> spriteLeg2;
    Ref<Object> spriteObjectLeft;
    Ref<Object> spriteObjectRight;
    Ref<Animator> AnimatorUnit;
    Ref<ProgressBarHealth> progressBarHealth;
    /// Exhausts and wakes.
    std::vector<Ref<ParticleSystem>> particleEffectList;
    Color FrozenSetColor{0.25f, 0.5f, 1, 1};
    Color ColorSave;

    // What it is in this life.

    Ref<EngineLevel> engineLevel;
    std::string UnitName;
    std::string PathLevelName;
    /// The strike that it drops as a pickup when killed; none when empty.
    std::string StrikeBonusName;
    /// Where a large unit explodes, in its own space.
    std::vector<Vec2> ExplosionPosition;
    Vec2 PhysicsOffset{0};
    Vec2 PhysicsSize{0};
    bool isBoss = false;
    /// A wreck lets a soldier out in all but one of this many cases.
    int createSoldierCount = 3;
    /// The lives it costs when it gets through.
    float PlayerDamage = 0;
    float PlayerScore = 0;
    float PlayerMoney = 0;
    float MaxRandomRadiusPosition = 1;
    int Seed = 0;

    // Death.

    /// Seconds until it returns to its pool.
    float DisableDelayTimeLeft = 0;
    /// Its entry in the level's recent explosions.
    Vec3 ExplosionDataVector{0};
    /// Its explosion sound counts against the level's cap.
    bool isPlaySoundExplosion = false;

    UnitEnemy* _UnitEnemy() override { return this; }

    bool isAlive() const { return HealthCurrent > floatEpsilon; }
    /// Killed, or gone past the base: out of the battle, though its object stays a while.
    bool hasLeftBattle() const { return status == UnitStatus::Finish || status == UnitStatus::Remove; }
    /// Dead, perhaps in this very step, or out of the battle, though it may still be seen on the map for a while.
    bool isGone() const { return !isAlive() || hasLeftBattle(); }
    /// On its road, and not yet dead or bound to die of the shots in flight.
    bool isTargetable() const {
        return status == UnitStatus::Working && isAlive() && HealthCurrent - theoreticalDamage >= floatEpsilon;
    }
    bool isValidTarget(const UnitEnemy* targetEnemyItem) const {
        return targetEnemyItem && targetEnemyItem != this && targetEnemyItem->isTargetable();
    }

    void onCreate() override;
    void onStart() override;
    void onFixedStep() override;
    /// Towers and shells, whether made before or after it, aim at and hit where the enemy stands after its move.
    StepRank stepRank() const override { return StepRank::First; }
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override { release(); }

    /// Makes a unit from a pool as good as new.
    void forgetLastLife();
    /// Takes on the sprites and effect points of a kind of enemy.
    void dressAs(const UnitEnemyData& kind);
    /// Binds the road and sets out from where the object stands.
    void Init();
    /// Moves the unit to the middle lane, that far off it.
    void takePlace(Vec2 offset);
    /// Puts the logical and the shown position at one point.
    void jumpTo(Vec2 position);
    /// The only way in which damage reaches a unit. Armour counts in proportion to `armor_destruction_force`.
    void AddDamage(Tower* tower, float damage, float armor_destruction_force);
    /// Thaws the unit, which then loses `power` in every fixed step of that many seconds.
    void setAlight(float power, float seconds) {
        if (FrozenTime > 0) {
            FrozenTime = 0;
            FrozenVelosityCoeff = 1;
        }
        BurningPower = power;
        BurningLifeTime = seconds;
    }
    /// Takes the unit out of the level, as killed or as having got through. Only the first call of a life counts.
    void DestroyUnitEnemy(bool isDestroyUnitEnemy);
    void UpdateEffects();
    void UpdateCache();

    // Death effects and pooling.

    void DestroyUnitEnemyObject(bool isDestroyUnitEnemy);
    void ExplodeUnit();
    void ExplodeUnitAndCrater();
    /// Hides the unit, which returns to its pool when its particles have died or that many seconds have passed.
    void DestroyUnitObject();
    void DestroyUnitObject(float lifetime);
    /// False when a recent explosion on the same spot stands in for this one.
    bool Explode(float szExplosion = 1);
    float GetParticleLifeTime() const;
    /// The length of the clip that it played, or 0.
    float PlaySoundExplosion();
    AudioClip GetExplosionAudioClip() const;
    /// In percent.
    float GetSizeCrater() const;
    void setCrater(float lifeTime);
    void FlameSmokeActive(bool isEnable);
    void AddUnitEnemyToPool();
    void DisableUnitEnemy();

    /// Whether the last hit was a blast, which leaves a crater and no survivor.
    bool wasBlownUp() const;

    void SetUnitType(UNIT_TYPE ut) { UnitType = ut; }
    void AddExplosionForSnake() {}
    void AddTarget(UnitEnemy* /*enemyItem*/) {}
    void RemoveTarget(UnitEnemy* /*enemyItem*/) {}

    // Read by nothing.
    std::map<int, std::function<void(Object&)>> HandlerCollisionsEnter, HandlerCollisionsExit;
    Color UnitSetColor;
    Vec2 RangeRandomVelosity{-0.1f, 0.1f};
    float OverHeat = 0;
    bool isLoadedGame = false;
    Random FakeRandom;

private:
    friend class EnemyRef;

    void march();
    void updateFreezing();
    void burn();
    void dropStrikeBonus();

    void takeFrames(const UnitEnemyData& kind);
    void fitToBody(Vec2 size);
    void placeEffects(const UnitEnemyData& kind);
    /// Shows or hides the body with its shadow, legs and moving part.
    void showParts(bool isShown);
    void animate(float seconds);
    void chase(float seconds);
    void updateFlame();
    void updateTint();
    void setTint(Color tint);
    /// Plays the exhausts and wakes, if the player wants smoke.
    void startTrails();
    void startEngine();
    void stopEngine();

    void blowUp(bool leavesCrater);
    bool isCharred() const;
    /// Gives back the explosion record and the counted sound.
    void release();

    /// How often it has returned to its pool.
    std::uint32_t life_ = 0;
    bool isEngineRunning_ = false;
    /// Hiding the object, as a black hole does, has stopped its trails.
    bool areTrailsCut_ = false;
    /// Kept here, as asking the flame would cost a crowd a cache miss for each unit in every frame.
    bool isFlameLit_ = false;
};

/// Calls `visit` for each enemy of a list in turn, fetching each one's position a few turns ahead: the enemies of a
/// crowded battle lie all over memory, and a look over all of them would otherwise wait for each in turn.
template <class Visit>
void forEachEnemy(std::span<UnitEnemy* const> enemies, Visit visit) {
    constexpr std::size_t lookAhead = 8;
    for (std::size_t i = 0, count = enemies.size(); i < count; ++i) {
        if (i + lookAhead < count) __builtin_prefetch(&enemies[i + lookAhead]->VirtualPosition);
        visit(*enemies[i]);
    }
}

/// A weak reference to one life of an enemy. It turns empty when the unit returns to its pool, and stays so when the
/// unit is used again.
class EnemyRef {
public:
    EnemyRef() = default;
    EnemyRef(UnitEnemy* enemy) : unit_(enemy), life_(enemy ? enemy->life_ : 0) {}
    EnemyRef(UnitEnemy& enemy) : EnemyRef(&enemy) {}

    /// The enemy, or null. Do not keep the pointer beyond the frame.
    UnitEnemy* get() const {
        UnitEnemy* unit = unit_.get();
        return unit && unit->life_ == life_ ? unit : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    /// Throws when empty.
    UnitEnemy* operator->() const { return (*this ? unit_ : Ref<UnitEnemy>()).operator->(); }
    UnitEnemy& operator*() const { return *operator->(); }

    bool isTargetable() const {
        const UnitEnemy* unit = get();
        return unit && unit->isTargetable();
    }

    friend bool operator==(const EnemyRef& a, const EnemyRef& b) { return a.get() == b.get(); }

private:
    Ref<UnitEnemy> unit_;
    std::uint32_t life_ = 0;
};

}  // namespace ember
