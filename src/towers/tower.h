#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/records/upgrade_records.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "level/enemies/unit_enemy.h"
#include "level/unit_base.h"
#include "towers/value_keys.h"

namespace ember {

class Animator;
class AudioSource;
class CanvasTower;
class EngineLevel;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
struct Material;

/// A tower on the map: its values and stages, its hell-fire, its choice of target and what it shows of itself. The
/// kinds add what a shot does. Whoever creates one sets `UnitName`, calls `Init` and hands it to
/// `EngineTower::TowerCreateHandler`.
class Tower : public IUnitBase {
public:
    Tower* _Tower() override { return this; }

    void onCreate() override;
    void onFixedStep() override;
    void onFrame() override;
    void onDestroy() override;

    // What the kinds add.

    /// Every kind begins this with `InitBefore`.
    virtual void Init() {}
    /// These two also run for every finished stage of a tower that is restored.
    virtual void BeginUpgrade() {}
    virtual void EndUpgrade() {}
    virtual void BeginAttack() {}
    virtual void EndAttack() {}
    virtual void StartHellFire() {}
    virtual void EndHellFire() {}
    /// One shot at `TargetUnitEnemy`, which is valid and in range.
    virtual void TowerFire() {}
    /// Every frame in which game time passes.
    virtual void UpdateFrame() {}

    // Identity, values and sale.

    /// The kind's name in the tower table.
    std::string UnitName;
    WEAPON_TYPE WeaponType{};
    Ref<EngineLevel> engineLevel;
    Vec2 VirtualPosition{0};
    /// Set before `Init` by whoever restores the tower from a saved wave.
    bool isLoadedGame = false;
    /// A loaded tower whose recharge ran out in the step of the save: its hell-fire is ready at its first step, as the
    /// saved one's would have been, not at once.
    bool isHellFireDueAtFirstStep = false;
    /// Carried by the player's drag and not yet built: how it turns then is only for the eye.
    bool isInHand = false;
    /// Built where the drag left it: it turns at random again, as a tower built in one go does, so that the battle
    /// draws the same however long the drag took.
    void settleFromHand();
    /// The table's values with the bought permanent upgrades, and those with the stages and hell-fire on top.
    ValueDictionary Dictionary_DefaultValue;
    ValueDictionary Dictionary_CurrentValue;
    UpgradeOperations Dictionary_UpgradeListValue;

    float baseRadius() const { return Dictionary_CurrentValue[key::baseRadius]; }
    void InitBefore();
    /// Settles the tower where it stands.
    void InitAfter(UnitStatus setStatus);
    /// What the kind's buy button charges, from the tower table: the base of the prices of upgrades and of the sale.
    int Price() const;
    int GetPriceUpgrade() const;
    /// Seven tenths of what the stage reached is worth, the kind's price doubled once a stage, or the bought
    /// "PriceSale" of that worth. A bought "PriceUpgrade" discount leaves the worth whole; the sale is cut only where
    /// it would be more than the build and the upgrades to this stage cost at the discount. A stage that the
    /// tower-improvement strike gave is worth as much as a bought one, so such a tower may sell for more than it cost.
    int getPriceSale() const;
    void sellTower();
    void ButtonClick_TOWER_SELECTED();
    void OnLevelPauseSetting(bool isPause);

    // Building and upgrading. A build is the upgrade from stage -1 to stage 0.

    int UpgradeStage = -1;
    int MaximumUpgradeStage = 5;
    /// A restored tower's is set before `Init` to what its build or upgrade was doing in the save; FREE when the save
    /// does not say, and the time left then tells.
    UPGRADE_STATUS StatusUpgrade = UPGRADE_STATUS::FREE;
    /// The seconds that the running upgrade takes, and those that are left of them.
    float UpgradeTimeStart = 0;
    float UpgradeTimeLeft = 0;
    /// From 0 to 1: the running upgrade's progress, and the tower's over all its stages.
    float PercentUpgrade = 0;
    float UpgradeProgressBarValue = 0;

    bool isAtLastStage() const { return UpgradeStage >= MaximumUpgradeStage; }
    /// Orders the next stage of a working tower. Paying for it is the caller's matter.
    void SetUpgradeTower();
    float GetTowerUpgradeTime(int currentUpgradeStage) const;
    void UpgradeUpdate();
    void UpgradeTowerValue(int stage);
    void UpgradeTowerSprites(int stage);
    void UpdateProgressUpgrade(float numberUpgrade);

    // Hell-fire, which a tower has from stage 1 on.

    HELLFIRE_STATUS StatusHellFire = HELLFIRE_STATUS::RELOADING;
    bool AutoHellFire = false;
    /// It has been requested and has not begun yet.
    bool isStartHellFire = false;
    /// The seconds that recharging and firing take, and those that are left of each.
    float HellFireReload = 0;
    float HellFireTime = 0;
    float ReloadHellFireTimeLeft = 0;
    float ReloadHellFireTimeLeftAction = 0;
    float ReloadHellFireProgressBarValue = 0;

    /// A loaded tower's hell-fire, which burned when its wave was saved, burns on for that long.
    void resumeHellFire(float secondsLeft);
    bool isHellFireReady() const { return StatusHellFire == HELLFIRE_STATUS::AVAILABLE && !isStartHellFire; }
    /// Requests hell-fire, which begins at the first fixed step in which it is available.
    void TowerHellFire();
    void EnableHellFire() { ReloadHellFireTimeLeft = 0; }
    void HellFireUpdate(float seconds);

    // Targeting.

    /// Degrees a second for each unit of `angleVelosity`.
    static constexpr float GLOBAL_VELOSITY = 25;

    SEARCH_TARGET_TYPE typeSearchTarget = SEARCH_TARGET_TYPE::OPTIMAL;
    /// The priority slots: a later kind of target is taken only while no earlier one is in range.
    std::vector<SEARCH_TARGET_PRIMARY> SearchTargetTypeList;
    /// The template's slots, which every slot cycles through.
    std::vector<SEARCH_TARGET_PRIMARY> _SearchTargetTypeListDefault;
    /// The slots without gaps and repeats.
    std::vector<SEARCH_TARGET_PRIMARY> _SearchTargetTypeListWork;
    EnemyRef TargetUnitEnemy;
    /// An enemy that is still out of range, and that an idle turret already turns to.
    EnemyRef TargetUnitEnemySpy;
    float FireRadius = 0;
    /// Added to the range during the search for a spy target.
    float FireRadiusSpy = 0;
    /// The dead zone; 0 for none.
    float FireRadiusInside = 0;
    bool isRotateTower = false;
    float VirtualAngle = 0;
    float angleVelosity = 0;
    /// What `angleVelosity` gains in a fixed step.
    float accelerationTowerRotation = 0;
    bool isBeginAttack = false;
    bool isEndAttack = false;
    /// Seconds until the next shot.
    float reloadCount = 0;
    int CountOfTowerFire = 0;

    void TowerAIUpdate();
    /// One step of the logical turret. True when it points at the enemy.
    bool RotateTower(const UnitEnemy& targetEnemyItem);
    void ResetTarget();
    /// Whether there is a valid target. One that is no longer valid is dropped.
    bool CheckCurrentTarget();
    void NextTargetTypePriority(int numberPriority);

    void InitTargetType();
    bool isUniqueTargetType(SEARCH_TARGET_PRIMARY typeTarget) const;
    UnitEnemy* GetUnitEnemyTarget() const;
    UnitEnemy* searchUnitBase(SEARCH_TARGET_PRIMARY targetType) const;
    UnitEnemy* searchTowerTargetAngel(SEARCH_TARGET_PRIMARY targetType) const;
    UnitEnemy* searchTowerTargetNearestTower(SEARCH_TARGET_PRIMARY targetType) const;
    UnitEnemy* searchTowerTargetNearestPath(SEARCH_TARGET_PRIMARY targetType) const;
    UnitEnemy* searchTowerTargetStrong(bool isStrong, SEARCH_TARGET_PRIMARY targetType) const;
    bool isAirTarget() const { return hasTargetInRange(SEARCH_TARGET_PRIMARY::UNIT_ENEMY_AIR); }
    bool isSeaTarget() const { return hasTargetInRange(SEARCH_TARGET_PRIMARY::UNIT_ENEMY_SEA); }
    bool isValidTarget(const UnitEnemy& targetEnemyItem) const { return targetEnemyItem.isTargetable(); }
    bool isAddTarget() const { return status == UnitStatus::Working; }
    bool AvailableTargets() const;
    bool AvailableTargetsEx(SEARCH_TARGET_PRIMARY targetType) const { return !enemiesOf(targetType).empty(); }

    // The template's parts. Any of them may be missing.

    /// The whole model, which goes at once when the tower is sold.
    Ref<Object> TowerObject;
    Ref<Object> gTower, gTowerShadow, gGun, gGunShadow, gMount, gMountShadow;
    Ref<SpriteRenderer> spriteTower, spriteTowerShadow, spriteGun, spriteGunShadow, spriteMount, spriteMountShadow;
    /// A sprite for each stage.
    std::vector<Sprite> spriteTowerList, spriteGunList;
    /// A sprite for each landscape.
    std::vector<Sprite> spriteMountList;
    Ref<Animator> TowerAnimator;
    Ref<ParticleSystem> radarEffectRune, radarEffectRuneSpin;
    Ref<AudioSource> sndFire, sndFX;
    Template EffectBuildingSmokeTemplate;
    /// Replaces the look of the ring template on the footprint ring, which is much thinner than the others.
    std::shared_ptr<Material> footprintMaterial;
    /// How far the shadows fall, in multiples of `shadowVector`.
    float OffsetShadow = 0.4f;
    float MountOffsetShadow = 0.1f;
    Vec2 shadowVector{0};

    // The frame animation.

    bool isAnimate = false;
    Ref<SpriteRenderer> spriteAnimate;
    std::vector<Sprite> AnimationFrame;
    int AnimationFrameCount = 2;
    int AnimationFrameIndex = 0;
    /// The seconds that a frame lasts, and those that are left of the present one.
    float AnimationTime = 0;
    float AnimationTimeLeft = 0;

    // Rings, progress and the damage total.

    static constexpr Color radarSuccess = Color::hex(0x8c8cdc, 0.8f);
    static constexpr Color radarError = Color::hex(0xc83c3c, 0.8f);

    /// The range, the footprint and, if there is one, the dead zone.
    Ref<LineRenderer> radarLine, radarLineBase, radarLineInside;
    Template CanvasTowerTemplate;
    Ref<Object> CanvasTowerObject;
    Ref<CanvasTower> CanvasTowerData;
    /// The upgrade ring is fading out.
    bool isFadeProgressBarEnable = false;

    void ShowRadius() { showRangeRings(true); }
    void HideRadius() { showRangeRings(false); }
    void ShowBaseRadius() { OnTowerBaseRadius(true); }
    void HideBaseRadius() { OnTowerBaseRadius(false); }
    void OnTowerRadius(bool isEnable);
    void OnTowerBaseRadius(bool isEnable);
    void setTowerRadius();
    void setTowerBaseRadius();
    void setTowerRadiusColor(Color color);
    void FixAngleShadow(Object& shadow, Vec2 centre, float offset, float angle) const;
    void SetUpgradeUI(int percentage, float fill);
    Routine UpdateProgressBar(float progress);
    Routine HellFireProgressBar();
    /// All the damage that the tower has dealt, after armour.
    float DamageLog() const { return _DamageLog; }
    void setDamageLog(float damage);

    // Read by nothing.
    Ref<SpriteRenderer> spriteGun2, spriteGunShadow2;
    AudioClip SOUND_TOWER_FIRE;

protected:
    void hit(UnitEnemy& enemy, float damage, float armorFactor);
    /// Hits the target with the current "Power".
    void hitTarget();
    void startFireSound();
    void stopFireSound();
    /// Raises a value for the time of hell-fire, which opens with a shot, and keeps the old one in `saved`.
    void boost(float& value, float& saved);
    /// The same for a reload time, which it shortens.
    void hasten(float& seconds, float& saved);

public:
    /// Takes its default values from the tower data, with the research that the player has bought.
    void readValues();
    /// Once its values are read: one that its stages leave as read, or that its kind's stages set, as it is at that
    /// stage; none when it has no such value.
    virtual std::optional<float> valueAtStage(ValueKey key, int /*stage*/) const {
        return Dictionary_DefaultValue.find(key);
    }

private:
    void restoreStages();
    float withResearch(std::string_view characteristic, float value) const;
    /// The price of the upgrade from that stage to the next.
    int upgradePriceAt(int stage) const;
    /// What the build and the upgrades up to the present stage cost at the player's prices, whether paid or given.
    int priceInAll() const;
    void raiseBuildingSmoke() const;

    void startUpgrade();
    void resumeUpgrade(UPGRADE_STATUS saved);
    void advanceUpgrade();
    void completeUpgrade();
    void measureUpgrade();
    void showMount(int variant);
    /// A build or upgrade that a first wave's save holds stood at the call of the wave, and stands until the loaded
    /// level's wave is called.
    bool isUpgradeHeldUntilCall_ = false;

    void rechargeHellFire(float seconds);
    void igniteHellFire();
    void burnHellFire(float seconds);
    void showRune(Color color, bool isShown);

    std::span<UnitEnemy* const> enemiesOf(SEARCH_TARGET_PRIMARY targetType) const;
    bool isInRange(const UnitEnemy& enemy) const;
    bool hasTargetInRange(SEARCH_TARGET_PRIMARY targetType) const;
    template <class Measure, class IsBetter>
    UnitEnemy* bestTarget(SEARCH_TARGET_PRIMARY targetType, Measure measure, IsBetter isBetter) const;
    float headingTo(const UnitEnemy& enemy) const;
    void acquireTarget();
    void acquireSpyTarget();
    /// False while the turret is still turning.
    bool aim();
    const UnitEnemy* aimedEnemy() const;
    bool isTargetOutranked() const;
    void beginAttackPhase();
    void endAttackPhase();
    void fire();

    void createRings();
    void createCanvas();
    void turnAtRandom();
    void showRangeRings(bool isShown);
    void turnTurret(float angle);
    void followAim(float seconds);
    void advanceAnimation(float seconds);
    Routine fadeProgressBar();

    float _DamageLog = 0;
    /// Which sounds were playing when the level paused.
    bool sndFX_isPlaying = false;
    bool sndFire_isPlaying = false;
};

}  // namespace ember
