/*
 * Gives the level its templates for explosions and craters, and its sounds for dying enemies.
 * Explosions come in two kinds that differ in how they end: pooled ones carry an ExplosionPool
 * that holds their particle system, and single-use ones carry a timer that destroys them. The
 * deaths of enemies, missiles and mortars use the pooled kind; the other weapons use the
 * single-use kind. Some blasts have a second template in finer detail, stored in a field of its
 * own.
 */
#include "scenes/battle/explosion_templates.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "level/effects/auto_effects.h"
#include "level/effects/crater_effect.h"
#include "level/effects/explosion_pool.h"
#include "level/enemies/sound_explosion.h"
#include "level/engine_level.h"
#include "scenes/effects/explosions.h"

namespace ember {
namespace {

using Templates = EngineLevel::Templates;

// One template of each kind is enough, since no two runs of a particle system look alike.

/// Goes back to the level's pool.
Templates pooled(Blast blast, Detail detail = Detail::Normal) {
    // The outer braces make the list and the inner ones its single template. The blast and the
    // detail are captured by value, since the template outlives this call.
    return {{"Explosion", [=](Object& root) { root.add<ExplosionPool>().ps = addExplosion(root, blast, detail); }}};
}

/// Destroys itself when an explosion of that weapon is over.
Templates singleUse(Blast blast, WEAPON_TYPE weapon, Detail detail = Detail::Normal) {
    return {{"Explosion", [=](Object& root) {
                 addExplosion(root, blast, detail);
                 // The time comes from the weapon and not from the blast, so the two arguments
                 // must belong together, or the object may go before its particles have finished.
                 root.add<AutoDestroyObject>().duration = EngineDefine::GetMaxTimeExplosion(weapon);
             }}};
}

// The function passed in decides the mark, scorch or blood; the rest of the crater is the same.
Templates craters(ParticleSystem& (*addMark)(Object&)) {
    return {{"Crater", [=](Object& root) { root.add<CraterEffect>().particle = addMark(root); }}};
}

SoundExplosion::Clips clips(std::string_view kind, int count) {
    SoundExplosion::Clips variants;
    // Counts from 1 as the clip names do: "car" with 3 loads explosion_car_1 to explosion_car_3. A
    // count of 0 gives an empty list.
    for (int number = 1; number <= count; ++number)
        variants.push_back(loadClip(fmt::format("sound/explosion_{}_{}", kind, number)));
    return variants;
}

void addDeathExplosions(EngineLevel& level) {
    level.ExplosionUnitEnemyHumanBlood_Template = pooled(Blast::Blood);
    level.ExplosionUnitEnemyHuman_Template = pooled(Blast::Burnt);
    level.ExplosionUnitEnemyMedium_Template = pooled(Blast::Medium);
    level.ExplosionUnitEnemyMedium_Template_UltraHD = pooled(Blast::Medium, Detail::UltraHD);
    level.ExplosionUnitEnemyHeavy_Template = pooled(Blast::Heavy);
    level.ExplosionUnitEnemyHeavy_Template_UltraHD = pooled(Blast::Heavy, Detail::UltraHD);
    level.BlackCraterTemplateList = craters(addScorchCrater);
    level.BloodCraterTemplateList = craters(addBloodCrater);

    // The component sits on the level's own object, and the level keeps a reference to it below.
    auto& sounds = level.object().add<SoundExplosion>();
    sounds.SOUND_EXPLOSION_CAR = clips("car", 3);
    sounds.SOUND_EXPLOSION_TANK = clips("tank", 3);
    sounds.SOUND_EXPLOSION_MECH = clips("mech", 3);
    // Soldiers have two variants where the others have three; each count must match the clips that
    // exist.
    sounds.SOUND_EXPLOSION_SOLDIER = clips("soldier", 2);
    level.soundExplosion = sounds;
}

void addWeaponExplosions(EngineLevel& level) {
    using enum WEAPON_TYPE;
    level.ExplosionMissle_Template = pooled(Blast::Missile);
    level.ExplosionMissle_Template_UltraHD = pooled(Blast::Missile, Detail::UltraHD);
    level.ExplosionMortal_Template = pooled(Blast::Mortar);
    level.ExplosionMortal_Template_UltraHD = pooled(Blast::Mortar, Detail::UltraHD);
    level.ExplosionBomber_Template = singleUse(Blast::Bomb, BOMBER);
    level.ExplosionBomber_Template_UltraHD = singleUse(Blast::Bomb, BOMBER, Detail::UltraHD);
    level.ExplosionLightning_Template = singleUse(Blast::Lightning, LIGHTNING_FIREBALL);
    level.ExplosionLightning_Template_UltraHD = singleUse(Blast::Lightning, LIGHTNING_FIREBALL, Detail::UltraHD);
    level.ExplosionNuclear_Template = singleUse(Blast::Nuclear, NUCLEAR);
    level.ExplosionNuclear_Template_UltraHD = singleUse(Blast::Nuclear, NUCLEAR, Detail::UltraHD);
    level.ExplosionEMP_Template = singleUse(Blast::Emp, EMP);
    // Both fields get the same single-use blast, so the black hole's explosion and its spawning
    // look alike.
    level.ExplosionBlackHole_Template = level.ExplosionBlackHoleSpawn_Template = singleUse(Blast::BlackHole, BLACKHOLE);
}

}  // namespace

void addExplosions(EngineLevel& level) {
    addDeathExplosions(level);
    addWeaponExplosions(level);
}

}  // namespace ember
