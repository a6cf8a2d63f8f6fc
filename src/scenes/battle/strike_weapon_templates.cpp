/*
 * Makes the templates of the weapons that strikes let loose: bombs, the nuclear missile, napalm,
 * mines and the fireball. Every builder starts with addWeapon, which adds the component and sets
 * its types; bombs and the nuclear missile reach it through addBomb, which also gives them a model
 * and a shadow. Followers then keep the looping sounds in step with the battle and the napalm
 * flames in step with the weapon's radius.
 */
#include "scenes/battle/strike_weapon_templates.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "scenes/battle/follow.h"
#include "scenes/battle/weapon_parts.h"
#include "scenes/effects/explosions.h"
#include "scenes/effects/weapon_effects.h"
#include "scenes/layers.h"
#include "towers/visuals/lightning_renderer.h"
#include "towers/weapons/w_bomber.h"
#include "towers/weapons/w_bomber_mine.h"
#include "towers/weapons/w_lightning_fire_ball.h"
#include "towers/weapons/w_napalm.h"

namespace ember {
namespace {

// Returns the Kind itself and not a Weapon&, because the napalm and fireball builders set fields
// of their own kinds. addBomb needs no more than the common Weapon.
template <class Kind>
Kind& addWeapon(Object& object, WEAPON_TYPE type) {
    auto& weapon = object.add<Kind>();
    weapon.UnitType = UNIT_TYPE::WEAPON;
    weapon.WeaponType = type;
    return weapon;
}

template <class Kind>
Weapon& addBomb(Object& object, WEAPON_TYPE type, std::string_view sprite) {
    Weapon& bomb = addWeapon<Kind>(object, type);
    addWeaponModel(bomb, loadSprite(sprite), layer::airEffects, layer::airShadows);
    bomb.OffsetShadow = 0.8f;
    return bomb;
}

/// Holds its breath while the battle stands still.
AudioSource& addLoop(Object& object, std::string_view clip, float volume) {
    auto& sound = object.add<AudioSource>(loadClip(clip), volume);
    sound.loop = true;
    // One of the two is called on every run, so resume() is also called on a sound that was never
    // paused.
    follow(object, [&sound] { Managers::isGameWork_cached ? sound.resume() : sound.pause(); });
    return sound;
}

void buildNapalm(Object& object) {
    constexpr float drawnRadius = 2;
    auto& patch = addWeapon<WNapalm>(object, WEAPON_TYPE::FLAME);
    Object& flames = addNapalmFire(object, drawnRadius).object();
    patch.NapalmObject = flames;
    // The setting is read as each patch is built, so a change applies to the next patch and not to
    // those already burning.
    if (userData().EnableExplosion) addExplosion(object, Blast::Ignition);
    addWeaponSounds(patch, {"sound/napalm_drop", 0, 0.3f}, {});

    AudioSource& roar = addLoop(object, "sound/napalm_loop", 0.15f);
    roar.playOnEnable = true;
    follow(object, [&patch, &flames, &roar] {
        // The flames are made for a radius of 2 and scaled to the weapon's: a radius of 3 gives a
        // scale of 1.5. The same constant must go into addNapalmFire and this division, or the
        // fire drawn won't match the radius.
        flames.setLocalScale(patch.Dictionary_CurrentValue[key::FireRadiusWeapon] / drawnRadius);
        // Each run takes away a share of what is left: with a delta of 0.02 the volume goes from
        // 0.15 to 0.141. The roar thus dies away smoothly instead of stopping short when the patch
        // is removed.
        if (patch.status == UnitStatus::Remove) roar.volume = lerp(roar.volume, 0, 3 * gameTime().delta());
    });
}

void buildMine(Object& object) {
    object.tag = WBomberMine::objectTag;
    auto& mine = addWeapon<WBomberMine>(object, WEAPON_TYPE::BOMBER_MINE);
    addWeaponModel(mine, loadSprite("weapons/mine"), layer::groundEffects, layer::roadMarkers);
    // Far less than the 0.8 of the bombs: the mine is drawn among the ground effects, so its
    // shadow stays close to it.
    mine.OffsetShadow = 0.05f;
    // The light hangs on the model, so addWeaponModel has to come first.
    addMineLight(*mine.ModelObject);
    addWeaponSounds(mine, {"sound/mine_drop", 0, 0.6f}, {"sound/mine_hit", 0, 0.7f});
}

void buildFireBall(Object& object) {
    constexpr int boltCount = 4;
    auto& ball = addWeapon<WLightningFireBall>(object, WEAPON_TYPE::LIGHTNING_FIREBALL);
    // The core is added by hand and not through addWeaponModel, so ModelObject has to be set here,
    // and the ball gets no shadow.
    SpriteRenderer& core = addPart(object, "Model", loadSprite("weapons/fireball"), layer::airEffects, 2);
    core.material = makeMaterial({.additive = 0.4f});
    ball.ModelObject = core.object();
    addFireBallGlow(core.object());
    // The bolts are children or parts of the ball's object and not of its core, so scaling or
    // hiding the core leaves them as they are.
    for (int bolt = 0; bolt < boltCount; ++bolt) ball.lightningEffects.emplace_back(addBolt(object, "fx/bolt_blue"));
    // The loop is handed to the weapon and, unlike the napalm's roar, isn't marked to play on its
    // own.
    ball.sndLightningFire = addLoop(object, "sound/fireball_loop", 0.4f);
    addWeaponSounds(ball, {}, {"sound/fireball_end", 0, 0.7f});
}

}  // namespace

Template bombTemplate() {
    return {"WeaponBomb", [](Object& object) {
                Weapon& bomb = addBomb<WBomber>(object, WEAPON_TYPE::BOMBER, "weapons/bomb");
                addWeaponSounds(bomb, {"sound/bomb_fall", 0, 0.25f}, {"sound/bomb_hit", 3, 0.6f});
            }};
}

Template slowingBombTemplate() {
    return {"WeaponBombEmp", [](Object& object) {
                Weapon& bomb = addBomb<WBomberEmp>(object, WEAPON_TYPE::EMP, "weapons/bomb_emp");
                addWeaponSounds(bomb, {"sound/bomb_fall", 0, 0.25f}, {"sound/emp_hit", 0, 0.6f});
            }};
}

Template nuclearMissileTemplate() {
    return {"WeaponNuclear", [](Object& object) {
                Weapon& missile = addBomb<WMissleNuclear>(object, WEAPON_TYPE::NUCLEAR, "weapons/nuclear");
                // The flame's tail is on the model and goes wherever the model goes, 1.3 below its
                // origin. ModelObject is there to be used only after addBomb.
                Object& tail = missile.ModelObject->addChild("Tail", {0, -1.3f});
                missile.particleFlame = addNuclearFlame(tail);
                // Not on the model, which is hidden at the blast while the smoke still hangs in the air.
                missile.particleSmoke = addNuclearSmoke(object.addChild("Wake", {0, -1.6f}));
                addWeaponSounds(missile, {"sound/nuclear_launch", 0, 0.8f}, {"sound/nuclear_hit"});
            }};
}

Template napalmTemplate() {
    return {"WeaponNapalm", buildNapalm};
}

Template mineTemplate() {
    return {"WeaponMine", buildMine};
}

Template fireBallTemplate() {
    return {"WeaponFireBall", buildFireBall};
}

}  // namespace ember
