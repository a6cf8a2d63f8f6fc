/*
 * Shows explosions, chosen by unit type and weapon, and lends out templates for the blasts of some
 * weapons. ExplodeObject replays an idle object from the matching pool and instantiates a new one
 * only when there is none. returnToPool finds the same pool through kindOf again, from the types
 * the explosion carries. The template getters leave the placing to their caller and give null when
 * nothing is to be shown.
 */
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/scene/scene.h"
#include "level/effects/explosion_pool.h"
#include "level/engine_level.h"

namespace ember {
namespace {

using Templates = EngineLevel::Templates;

/// The explosions of one kind: the idle ones, and what new ones are made from.
struct ExplosionKind {
    Pool<ExplosionPool>& pool;
    const Templates& templates;
};

bool areExplosionsOn() {
    return Managers::dataManager->UserData.EnableExplosion;
}

// Read at each call, but it affects new objects only: both sets share one pool, so an idle
// explosion is replayed whichever set it came from.
const Templates& inDetail(const Templates& usual, const Templates& ultraHD) {
    return DataManager::ULTRA_HD_EXPLOSION ? ultraHD : usual;
}

const Template* pickFrom(const Templates& templates) {
    // The list must be known to hold something before a pick is made from it.
    if (!areExplosionsOn() || templates.empty()) return nullptr;
    // Draws from a generator of its own and not from rng(), so that looks do not shift the seeded
    // draws of the enemies.
    const Template& picked = looksRng().pick(templates);
    // An entry may itself be empty; it becomes null here, which leaves callers a single case to
    // check.
    return picked ? &picked : nullptr;
}

bool burns(WEAPON_TYPE weapon) {
    using enum WEAPON_TYPE;
    return weapon == LAZER || weapon == LIGHTNING || weapon == LIGHTNING_FIREBALL || weapon == FLAME;
}

/// A shell's own blast counts as the death of a unit of type `WEAPON`.
ExplosionKind kindOf(UNIT_TYPE unit, WEAPON_TYPE weapon, EngineLevel& level) {
    // The weapon matters only for HUMAN and WEAPON; a TANK gets the heavy explosion whatever hit
    // it.
    switch (unit) {
        case UNIT_TYPE::TANK:
        case UNIT_TYPE::ROBOT:
        case UNIT_TYPE::AIR:
            return {level.ExplosionHeavyPool,
                    inDetail(level.ExplosionUnitEnemyHeavy_Template, level.ExplosionUnitEnemyHeavy_Template_UltraHD)};
        case UNIT_TYPE::HUMAN:
            if (burns(weapon)) return {level.ExplosionBlackPool, level.ExplosionUnitEnemyHuman_Template};
            return {level.ExplosionBloodPool, level.ExplosionUnitEnemyHumanBlood_Template};
        case UNIT_TYPE::WEAPON:
            if (weapon == WEAPON_TYPE::MISSLE)
                return {level.ExplosionMisslePool,
                        inDetail(level.ExplosionMissle_Template, level.ExplosionMissle_Template_UltraHD)};
            return {level.ExplosionMortalPool,
                    inDetail(level.ExplosionMortal_Template, level.ExplosionMortal_Template_UltraHD)};
        // MACHINE and SEA, for instance, end up here.
        default:
            return {level.ExplosionMediumPool,
                    inDetail(level.ExplosionUnitEnemyMedium_Template, level.ExplosionUnitEnemyMedium_Template_UltraHD)};
    }
}

}  // namespace

void EngineLevel::ExplodeObject(UNIT_TYPE unitType, WEAPON_TYPE weaponType, Vec2 startPoint) {
    // pickFrom asks this too, but an idle object from the pool does not pass through it and would
    // play regardless.
    if (!areExplosionsOn()) return;
    const ExplosionKind kind = kindOf(unitType, weaponType, *this);
    if (ExplosionPool* idle = kind.pool.take(startPoint))
        idle->Play(unitType, weaponType);
    else if (const Template* recipe = pickFrom(kind.templates))
        instantiate(*recipe, startPoint).get<ExplosionPool>().Play(unitType, weaponType);
}

void EngineLevel::ExplodeObject(WEAPON_TYPE weaponType, Vec2 startPoint) {
    ExplodeObject(UNIT_TYPE::WEAPON, weaponType, startPoint);
}

void EngineLevel::returnToPool(ExplosionPool& explosion) {
    // The pair must still be the one given to ExplodeObject, or the object would land in the pool
    // of another kind.
    kindOf(explosion.unitType, explosion.weaponType, *this).pool.put(explosion);
}

// Callers must expect null: for a weapon without a case, with explosions off, or when the list has
// nothing to offer. The pointer leads into the level's own lists and holds only as long as they
// stay unchanged.
const Template* EngineLevel::GetExplosionTemplate(WEAPON_TYPE weaponType, bool /*isHellFire*/) const {
    using enum WEAPON_TYPE;
    switch (weaponType) {
        case BOMBER: return pickFrom(inDetail(ExplosionBomber_Template, ExplosionBomber_Template_UltraHD));
        case LIGHTNING_FIREBALL:
            return pickFrom(inDetail(ExplosionLightning_Template, ExplosionLightning_Template_UltraHD));
        case NUCLEAR: return pickFrom(inDetail(ExplosionNuclear_Template, ExplosionNuclear_Template_UltraHD));
        case EMP: return pickFrom(ExplosionEMP_Template);
        case BLACKHOLE: return pickFrom(ExplosionBlackHole_Template);
        default: return nullptr;
    }
}

const Template* EngineLevel::GetBlackHoleSpawnTemplate() const {
    return pickFrom(ExplosionBlackHoleSpawn_Template);
}

}  // namespace ember
