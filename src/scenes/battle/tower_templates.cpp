/*
 * Defines how the nine kinds of tower are put together and pairs each builder with its template
 * name. A builder starts with addTower, which creates the component and its body; all but the
 * command post then add fire points, effects, sounds or weapons. That order matters, since the
 * helpers attach to the turret and model made in the first step. Looks that depend on hell-fire or
 * on the target are kept up to date by callbacks.
 */
#include "scenes/battle/tower_templates.h"

#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level/enemies/unit_enemy.h"
#include "scenes/battle/follow.h"
#include "scenes/battle/shell_templates.h"
#include "scenes/battle/tower_parts.h"
#include "scenes/battle/weapon_parts.h"
#include "scenes/effects/tower_effects.h"
#include "scenes/layers.h"
#include "towers/kinds/command_post.h"
#include "towers/kinds/flame_thrower.h"
#include "towers/kinds/howitzer.h"
#include "towers/kinds/lazer.h"
#include "towers/kinds/lightning.h"
#include "towers/kinds/machine_gun.h"
#include "towers/kinds/nitrogen.h"
#include "towers/kinds/rocket_launcher.h"
#include "towers/kinds/tornado.h"
#include "towers/visuals/lightning_renderer.h"
#include "towers/visuals/plasma_renderer.h"

namespace ember {
namespace {

constexpr auto ground = SEARCH_TARGET_PRIMARY::UNIT_ENEMY_GROUND;
constexpr auto air = SEARCH_TARGET_PRIMARY::UNIT_ENEMY_AIR;
constexpr auto sea = SEARCH_TARGET_PRIMARY::UNIT_ENEMY_SEA;

// Kind must derive from Tower, for the body is built through the base. The concrete type is
// returned so that a builder can go on to fill the fields of its own kind.
template <class Kind>
Kind& addTower(Object& object, WEAPON_TYPE weapon, std::vector<Sprite> turrets,
               std::vector<SEARCH_TARGET_PRIMARY> priorities) {
    auto& tower = object.add<Kind>();
    tower.WeaponType = weapon;
    tower.SearchTargetTypeList = std::move(priorities);
    addTowerBody(tower, std::move(turrets));
    return tower;
}

std::vector<Sprite> firingFrames(int stage) {
    const auto frame = [stage](int index) {
        return loadSprite(fmt::format("towers/machine_gun_{}_fire_{}", stage, index));
    };
    return {frame(0), frame(1)};
}

void buildMachineGun(Object& object) {
    auto& tower =
        addTower<MachineGun>(object, WEAPON_TYPE::BULLET, stageSprites("towers/machine_gun"), {ground, air, sea});
    tower.spriteAnimate = tower.spriteTower;
    tower.AnimationTime = 0.05f;
    // Stages count from 0 while the fields count from 1, so AnimationFrame gets stage 0 and
    // AnimationFrame_Upgrade_6 gets stage 5. The order of the list is what ties them together.
    int stage = 0;
    for (auto* frames :
         {&tower.AnimationFrame, &tower.AnimationFrame_Upgrade_2, &tower.AnimationFrame_Upgrade_3,
          &tower.AnimationFrame_Upgrade_4, &tower.AnimationFrame_Upgrade_5, &tower.AnimationFrame_Upgrade_6})
        *frames = firingFrames(stage++);

    // FirePoints1 to FirePoints4 hold one to four points, spread evenly about the turret's axis.
    tower.FirePoints1 = addFirePoints(tower, {0}, 1.45f);
    tower.FirePoints2 = addFirePoints(tower, {-0.17f, 0.17f}, 1.55f);
    tower.FirePoints3 = addFirePoints(tower, {-0.27f, 0, 0.27f}, 1.62f);
    tower.FirePoints4 = addFirePoints(tower, {-0.39f, -0.13f, 0.13f, 0.39f}, 1.7f);
    for (auto* muzzle : {&tower.MuzzleEffect1, &tower.MuzzleEffect2, &tower.MuzzleEffect3, &tower.MuzzleEffect4}) {
        *muzzle = addMuzzleFlash(*tower.gTower);
        // The callback captures the flash's object itself and not the loop variable, which is gone
        // by the time it runs.
        addChangingLook(
            tower, [&flash = (*muzzle)->object()](bool isHellFire) { flash.setLocalScale(isHellFire ? 1.5f : 1); });
    }
    tower.SparksEffect1 = addImpactSparks(*tower.TowerObject);
    addFireSound(tower, "sound/gun_loop", 0.3f);
    tower.sndFX = object.add<AudioSource>(AudioClip(), 0.2f);
}

/// The spray ends just behind the tower's target, and thickens in hell-fire.
void addSpray(SprayTower& tower, float nozzle, ParticleSystem& (*addEffect)(Object&, float reach)) {
    constexpr float drawnReach = 5;
    ParticleSystem& spray = addEffect(addFirePoint(tower, nozzle), drawnReach);
    tower.MuzzleEffect1 = spray;
    // drawnSize is copied before the first call, so later sizes come from the original and don't
    // build up from call to call.
    follow(spray.object(), [&tower, &spray, drawnSize = spray.startSize] {
        if (!tower.TargetUnitEnemy) return;
        const float reach = distance(spray.object().position(), tower.TargetUnitEnemy->VirtualPosition) + 1.6f;
        // A target 6.4 away gives a reach of 8 and a scale of 1.6; one that is 1 away gives 0.52,
        // which is raised to 0.7. The lower limit also keeps the divisor below well above zero.
        const float scale = std::max(reach / drawnReach, 0.7f);
        spray.object().setLocalScale(scale);
        // A long spray that grew as much in width would hide the road.
        spray.startSize = drawnSize / std::sqrt(scale) * (tower.StatusHellFire == HELLFIRE_STATUS::FIRE ? 1.4f : 1);
    });
}

void buildNitrogen(Object& object) {
    auto& tower = addTower<Nitrogen>(object, WEAPON_TYPE::NITROGEN, stageSprites("towers/nitrogen"), {ground, sea});
    addSpray(tower, 1.35f, addFrostCone);
    addFireSound(tower, "sound/frost_loop", 0.3f);
}

void buildFlameThrower(Object& object) {
    auto& tower =
        addTower<FlameThrower>(object, WEAPON_TYPE::FLAME, stageSprites("towers/flamethrower"), {ground, sea});
    addSpray(tower, 1.45f, addFlameJet);
    addFireSound(tower, "sound/flame_loop", 0.35f);
}

void buildLaser(Object& object) {
    auto& tower = addTower<Lazer>(object, WEAPON_TYPE::LAZER, stageSprites("towers/lazer"), {ground, air, sea});
    tower.FirePoint = addFirePoint(tower, 1.55f);
    addFireSound(tower, "sound/laser_loop", 0.25f);

    // On the model and not on the turret, with its line in world space, so the turret's turning
    // doesn't swing the beam.
    Object& beamObject = tower.TowerObject->addChild("Beam");
    auto& line = beamObject.add<LineRenderer>();
    line.useWorldSpace = true;
    line.sortingLayer = layer::airEffects;
    line.material = makeMaterial({.sprite = loadSprite("fx/beam"), .additive = 0.25f});
    line.tileLength = 3;
    line.setWidth(tower.lineTrace1Width);
    tower.lineTrace1 = line;

    auto& beam = beamObject.add<PlasmaRenderer>();
    beam.UVTime = -4;
    beam.startFlareEffect = addBeamFlare(beamObject);
    beam.startFlareEffect->object().setLocalScale(0.5f);
    beam.endFlareEffect = addBeamFlare(beamObject);
    tower.lazerEffect1 = beam;
}

void buildLightning(Object& object) {
    auto& tower =
        addTower<Lightning>(object, WEAPON_TYPE::LIGHTNING, stageSprites("towers/lightning"), {ground, air, sea});
    tower.glowEffect = addLightningGlow(*tower.TowerObject);
    addFireSound(tower, "sound/lightning_loop", 0.3f);
    for (auto* bolt :
         {&tower.lightningEffect1, &tower.lightningEffect2, &tower.lightningEffect3, &tower.lightningEffect4}) {
        *bolt = addBolt(*tower.TowerObject, "fx/bolt");
        LineRenderer& line = *(*bolt)->lineRenderer;
        // The width is read once, at build time, so hell-fire doubles the original and its end
        // restores it exactly. Reading it inside the callback would double a line already doubled.
        addChangingLook(tower, [&line, width = line.startWidth](bool isHellFire) {
            line.setWidth(isHellFire ? 2 * width : width);
        });
    }
}

// This is the one builder that lists air ahead of ground.
void buildRocketLauncher(Object& object) {
    auto& tower = addTower<RocketLauncher>(object, WEAPON_TYPE::MISSLE, stageSprites("towers/rocket_launcher"),
                                           {air, ground, sea});
    tower.WeaponTemplate = missileTemplate(Detail::Normal);
    tower.WeaponTemplateUltraHD = missileTemplate(Detail::UltraHD);
    tower.WeaponSpriteUpgrade = stageSprites("weapons/missile");
    // Points come in left and right pairs from the inside out: two, four and then six of them.
    tower.FirePoints1 = addFirePoints(tower, {-0.55f, 0.55f}, 0.8f);
    tower.FirePoints2 = addFirePoints(tower, {-0.45f, 0.45f, -0.75f, 0.75f}, 0.85f);
    tower.FirePoints3 = addFirePoints(tower, {-0.42f, 0.42f, -0.68f, 0.68f, -0.94f, 0.94f}, 0.9f);
}

void buildTornado(Object& object) {
    auto& tower = addTower<Tornado>(object, WEAPON_TYPE::TORNADO, stageSprites("towers/tornado"), {ground, sea});
    tower.WeaponTemplate = tornadoMissileTemplate(Detail::Normal);
    tower.WeaponTemplateUltraHD = tornadoMissileTemplate(Detail::UltraHD);
    tower.WeaponSpriteUpgrade = stageSprites("weapons/tornado");
    tower.FirePoints1 = addFirePoints(tower, {-0.38f, 0.38f, 0}, 1.2f);
    tower.FirePoints2 = addFirePoints(tower, {-0.57f, 0.57f, -0.19f, 0.19f}, 1.25f);
}

/// The gun is thrown back at once, and runs out again slowly.
AnimationClip recoil(Object& gun) {
    // Progress up to 0.1, which is 0.055 of the 0.55 duration, takes the gun back by 0.4, and the
    // rest eases it forward to 0. At 0.1 both branches give 1, so the gun doesn't jump between
    // them.
    return {.duration = 0.55f, .pose = [&gun](float progress) {
                constexpr float farthestAt = 0.1f;
                const float back = progress < farthestAt ? progress / farthestAt
                                                         : 1 - easeInOut((progress - farthestAt) / (1 - farthestAt));
                gun.setLocalPosition({0, -0.4f * back});
            }};
}

void buildHowitzer(Object& object) {
    auto& tower = addTower<Howitzer>(object, WEAPON_TYPE::MORTAL, stageSprites("towers/howitzer"), {ground, sea});
    tower.spriteGunList = stageSprites("towers/howitzer_gun");
    tower.spriteGunShadow =
        addShadow(*tower.TowerObject, "GunShadow", tower.spriteGunList.front(), layer::towerShadows);
    // A child of the turret, so the recoil along its local y follows the turret's heading. The
    // recoil clip keeps a reference to this object, so the gun must be made before the clip.
    tower.spriteGun = addPart(*tower.gTower, "Gun", tower.spriteGunList.front(), layer::towers);
    tower.gGunShadow = tower.spriteGunShadow->object();
    tower.gGun = tower.spriteGun->object();
    tower.TowerAnimator = tower.TowerObject->add<Animator>();
    tower.TowerAnimator->addOneShot("tTowerFire", recoil(*tower.gGun));

    tower.weaponTemplate = mortarShellTemplate();
    // On the turret and not on the gun, so the point and its blast don't move back with the
    // recoil.
    tower.FirePoint = addFirePoint(tower, 2.25f);
    tower.MuzzleEffect1 = addCannonBlast(*tower.FirePoint);
}

void buildCommandPost(Object& object) {
    // A single sprite makes up the whole turret list, which meets the body's need for at least
    // one.
    addTower<CommandPost>(object, WEAPON_TYPE::BULLET, {loadSprite("towers/command_post")}, {ground, air, sea});
}

}  // namespace

// The builders are stored here and not run; one runs when its template is made into an object. A
// new kind needs a builder above and a pair in this list.
std::vector<Template> towerTemplates() {
    return {{"TOWER_MACHINE_GUN", buildMachineGun},
            {"TOWER_NITROGEN", buildNitrogen},
            {"TOWER_LAZER", buildLaser},
            {"TOWER_ROCKET_LAUNCHER", buildRocketLauncher},
            {"TOWER_LIGHTNING", buildLightning},
            {"TOWER_FLAMETHROWER", buildFlameThrower},
            {"TOWER_HOWITZER", buildHowitzer},
            {"TOWER_TORNADO", buildTornado},
            {"TOWER_COMMAND_POST", buildCommandPost}};
}

}  // namespace ember
