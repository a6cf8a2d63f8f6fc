#include "level/enemies/unit_enemy.h"

#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/base/numbers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "level/enemies/progress_bar_health.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "strikes/engine_strike.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// The share of the way to its new speed that a unit makes in a step of freezing or thawing.
constexpr float freezingEase = 5 * GameTime::fixedStep;

}  // namespace

void UnitEnemy::onCreate() {
    status = UnitStatus::Initializing;
    UnitEnemyTransform = object();
    engineLevel = Managers::engineLevel;
    UpdateCache();
}

void UnitEnemy::onStart() {
    shadowVector = engineLevel->shadowVector;
    UpdateCache();
    if (is_sprite) {
        ColorSave = sprite->color;
        sprite->sortingOrder = engineLevel->GetOrderSortingLayerUnitEnemy();
    }
    // A unit that has set out already has its place, and may have been hit or lifted since.
    if (status == UnitStatus::Initializing) Init();
}

void UnitEnemy::Init() {
    const auto* road = findIn(Managers::dataLevel->DictionaryPathLevel, PathLevelName);
    if (!road) return;
    _PathLevel = *road;
    PathLevelType = _PathLevel->PathType;

    jumpTo(object().position() + RandomOffsetVector);
    PositionPath = 0;
    startTrails();

    AnimationTimeLeft = AnimationTime;
    AnimationFrameCount = static_cast<int>(AnimationFrame.size());
    progressBarHealth->Init();
    status = UnitStatus::Working;
}

void UnitEnemy::takePlace(Vec2 offset) {
    RandomOffsetVector = offset;
    PathNumber = 0;
    // The sprites chase no faster than the unit walks, so they would trail a jump for half the road.
    jumpTo(_PathLevel->GetPoint(_PathLevel->fractionAt(DistanceTraveled, PathNumber), PathNumber) + offset);
}

void UnitEnemy::jumpTo(Vec2 position) {
    VirtualPosition = InterpolatePosition = position;
    object().setPosition(position);
}

void UnitEnemy::onFixedStep() {
    if (!Managers::isGameWork_cached || status != UnitStatus::Working) return;
    if (!isAlive()) return DestroyUnitEnemy(true);
    if (PositionPath >= 1) return DestroyUnitEnemy(false);

    march();
    if (FrozenTime > 0 || VelosityCoeff < 1) updateFreezing();
    if (BurningLifeTime > 0) burn();
}

void UnitEnemy::march() {
    const PathLevel& road = *_PathLevel;
    DistanceCurrentFrame = MaxVelosity * VelosityCoeff * GameTime::fixedStep;
    DistanceTraveled += DistanceCurrentFrame;
    PositionPath = road.fractionAt(DistanceTraveled, PathNumber);

    const Vec2 next = road.GetPoint(PositionPath, PathNumber) + RandomOffsetVector;
    VirtualAngle = headingOf(normalized(next - VirtualPosition));
    VirtualPosition = next;
}

void UnitEnemy::updateFreezing() {
    const bool isFrozen = FrozenTime > 0;
    if (isFrozen) FrozenTime -= GameTime::fixedStep;
    // Frost only tints an aircraft.
    if (UnitType == UNIT_TYPE::AIR || UnitType == UNIT_TYPE::AIR_LIGHT) return;
    VelosityCoeff = lerp(VelosityCoeff, isFrozen ? FrozenVelosityCoeff : 1, freezingEase);
}

void UnitEnemy::burn() {
    OverHeatTime += GameTime::fixedStep;
    BurningLifeTime -= GameTime::fixedStep;
    WeaponEnemyType = WEAPON_TYPE::FLAME;
    AddDamage(TowerLastDamage.get(), BurningPower, 0);
    if (BurningLifeTime > 0) return;
    TowerLastDamage = nullptr;
    OverHeatTime = 0;
}

void UnitEnemy::AddDamage(Tower* tower, float damage, float armor_destruction_force) {
    // Also one that got past the base in this step: its object lingers until the frame's hooks, and a hit then would
    // count as many steps as the frame happens to hold.
    if (!isAlive() || hasLeftBattle()) return;
    const float suffered = damage / (ArmorCurrent * armor_destruction_force + 1);
    HealthCurrent -= suffered;
    if (tower) tower->setDamageLog(tower->DamageLog() + suffered);
    progressBarHealth->show(isAlive() ? HealthCurrent / HealthFull : 0);
}

void UnitEnemy::DestroyUnitEnemy(bool isDestroyUnitEnemy) {
    if (status == UnitStatus::Finish || status == UnitStatus::Remove) return;
    status = UnitStatus::Finish;
    engineLevel->EnemyRemove(*this, isDestroyUnitEnemy);

    if (!isDestroyUnitEnemy)
        engineLevel->SubHealth(ceilToInt(PlayerDamage));
    else if (!StrikeBonusName.empty())
        dropStrikeBonus();
}

void UnitEnemy::dropStrikeBonus() {
    EngineStrike& strikes = *Managers::engineStrike;
    const auto& options = Managers::dataManager->UserData;
    // Nobody is there to pick it up in a replay.
    if (options.GameLogReplay && options.GameReplay) {
        strikes.CreateStrike(StrikeBonusName);
        Managers::engineAudio->playButtonBonus();
    } else {
        strikes.CreateStrikeBonus(StrikeBonusName, object().position());
    }
    strikes.WeaponBonusCount = saturatingAdd(strikes.WeaponBonusCount, 1);
    StrikeBonusName.clear();
}

}  // namespace ember
