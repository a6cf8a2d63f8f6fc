/*
 * Builds the templates from which the battle makes its enemies, and loads their sprites and engine
 * sounds. The five builds of enemy share one recipe, enemyTemplate, and differ by a Build: its
 * layers, shadow height, engine clip, and the functions that add moving parts and, for some, a
 * trail. The recipe fills a new unit's fields in a fixed order: the body comes first, because the
 * rime is hung on the object that it leaves in spriteObject. addEnemies also sets up the
 * explosions, spawners, groups, road markers and arrows.
 */
#include "scenes/battle/enemy_templates.h"

#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/enemies/progress_bar_health.h"
#include "level/enemies/unit_enemy.h"
#include "level/engine_level.h"
#include "level/paths/draw_cursor_path.h"
#include "level/waves/enemy_group.h"
#include "level/waves/wave_generator.h"
#include "scenes/battle/explosion_templates.h"
#include "scenes/effects/unit_effects.h"
#include "scenes/layers.h"

namespace ember {
namespace {

// Within a layer the bodies count up from 2, each at an order of its own.
constexpr int underBodies = 1;
// The highest order there is, so that rotors and rime stay above the bodies however far those
// count up.
constexpr int overBodies = std::numeric_limits<int>::max();

// For each build of enemy, not for the whole battle: enemyTemplate makes one count per template.
constexpr int enginesHeardAtOnce = 2;
constexpr float engineVolume = 0.16f;
constexpr int trailsPerUnit = 4;

/// What tells the five builds of enemy apart.
struct Build {
    const char* name;
    int layer;
    int shadowLayer;
    /// How far its shadow falls, in multiples of the level's shadow vector.
    float height;
    const char* engineClip;
    // Called without a check, so every build must name one.
    void (*addMovingParts)(UnitEnemy& unit, int layer);
    /// May be null.
    ParticleSystem& (*addTrail)(Object& parent);
};

SpriteRenderer& addPart(Object& parent, std::string name, int layer, int order, Sprite sprite = {}) {
    return parent.addChild(std::move(name)).add<SpriteRenderer>(std::move(sprite), layer, order);
}

/// Boots, wheels, tracks or a bow wave.
void addRunningGear(UnitEnemy& unit, int layer) {
    unit.spriteAnimate = addPart(unit.object(), "Gear", layer, underBodies);
}

void addRotors(UnitEnemy& unit, int layer) {
    unit.spriteAnimate = addPart(unit.object(), "Rotors", layer, overBodies);
}

void addLegs(UnitEnemy& unit, int layer) {
    unit.spriteLeg1 = addPart(unit.object(), "Left leg", layer, underBodies);
    unit.spriteLeg2 = addPart(unit.object(), "Right leg", layer, underBodies);
    unit.spriteObjectLeft = unit.spriteLeg1->object();
    unit.spriteObjectRight = unit.spriteLeg2->object();

    // By the way it has come rather than by the clock, so that the legs slow down with a frozen walker.
    const auto stride = [&unit](float /*progress*/) {
        const float size = length(unit.PhysicsSize);
        // One full stride takes 1 + 0.3 * size of the way travelled. With a size of 2 that is 1.6,
        // so after 0.4 the swing is at its peak of 1: the left leg is 0.2 forward, the right one
        // 0.2 back, and the body is turned by 3.
        const float swing = std::sin(2 * pi * unit.DistanceTraveled / (1 + 0.3f * size));
        unit.spriteObjectLeft->setLocalPosition({0, 0.2f * swing});
        unit.spriteObjectRight->setLocalPosition({0, -0.2f * swing});
        unit.spriteObject->setLocalAngle(3 * swing);
    };
    unit.AnimatorUnit = unit.object().add<Animator>();
    // The loop only keeps calling the stride, which ignores the progress, so this duration does
    // not set the pace of the legs.
    unit.AnimatorUnit->addLoop({.duration = 1, .pose = stride});
}

ProgressBarHealth& addHealthBar(Object& unit) {
    Object& holder = unit.addChild("Health");
    auto& bar = holder.add<ProgressBarHealth>();
    bar.spriteBorder = addPart(holder, "Border", layer::bars, 0, loadSprite("marks/health_border"));
    // One order above the border, so that the fill is drawn over it.
    bar.spriteProgress = addPart(holder, "Fill", layer::bars, 1, loadSprite("marks/health_fill"));
    return bar;
}

void addBody(UnitEnemy& unit, const Build& build) {
    // The first order that a body may have, 2, which leaves 1 free for the gear or legs beneath
    // it.
    unit.sprite = addPart(unit.object(), "Body", build.layer, underBodies + 1);
    unit.spriteObject = unit.sprite->object();
    unit.spriteShadow = addPart(unit.object(), "Shadow", build.shadowLayer, 0);
    unit.spriteShadow->color = Color::black().withAlpha(0.35f);
    unit.spriteShadowObject = unit.spriteShadow->object();
    unit.offsetShadowPos = build.height;
    // Comes after spriteObject is set, because the walker's stride turns that object.
    build.addMovingParts(unit, build.layer);
}

/// A tint can only darken a rust-red hull, so ice grows over it as the tint sets in.
void addRime(UnitEnemy& unit, int layer) {
    unit.FrozenSetColor = {0.5f, 0.8f, 1, 1};
    // A child of the body rather than of the unit, so that it tilts with a walker's body.
    unit.spriteRime = addPart(*unit.spriteObject, "Rime", layer, overBodies, loadSprite("fx/rime"));
    unit.spriteRime->setEnabled(false);
}

void addEffects(UnitEnemy& unit, const Build& build) {
    addRime(unit, build.layer);
    unit.particleFlame = addUnitFlame(unit.object());
    unit.particleSmokeBlack = addUnitSmoke(unit.object());
    // Vehicles, tanks and walkers name no trail, which leaves the pointer null.
    if (!build.addTrail) return;
    for (int i = 0; i < trailsPerUnit; ++i) unit.particleEffectList.emplace_back(build.addTrail(unit.object()));
}

void addSounds(UnitEnemy& unit, AudioClip engine) {
    unit.AudioSourceFX = unit.object().add<AudioSource>(engine, engineVolume);
    unit.AudioSourceFX->loop = true;
    // The engine source is only set up here; nothing in this function starts it.
    unit.AudioSourceFX->priority = -1;
    // Starts without a clip, unlike the engine's source, which has its own from the start.
    unit.AudioSourceExplode = unit.object().add<AudioSource>(AudioClip(), 0.7f);
}

Template enemyTemplate(const Build& build) {
    // Held by a shared pointer, so that the units made from this template all draw on the same
    // number. Each template has a number of its own, so tanks do not use up the voices of boats.
    const auto voices = std::make_shared<int>(enginesHeardAtOnce);
    const AudioClip engine = loadClip(build.engineClip);
    // Captures by value, because the Build passed in is a temporary that is gone before the first
    // unit is made. The clip is likewise loaded once and handed to each unit.
    return {build.name, [=](Object& root) {
                auto& unit = root.add<UnitEnemy>();
                addBody(unit, build);
                unit.progressBarHealth = addHealthBar(root);
                addEffects(unit, build);
                addSounds(unit, engine);
                unit.freeEngineVoices = voices;
            }};
}

void addEnemyTemplates(EngineLevel& level) {
    using namespace layer;
    level.UnitEnemyGroundTemplate =
        enemyTemplate({"Vehicle", groundUnits, groundShadows, 0.15f, "sound/engine_car_loop", addRunningGear});
    level.UnitEnemyGroundTrackedVehiclesTemplate =
        enemyTemplate({"Tank", groundUnits, groundShadows, 0.15f, "sound/engine_tank_loop", addRunningGear});
    level.UnitEnemyGroundMechVehiclesTemplate =
        enemyTemplate({"Walker", groundUnits, groundShadows, 0.24f, "sound/engine_walker_loop", addLegs});
    // An aircraft's shadow falls at 0.8 of the shadow vector, over five times as far as a
    // vehicle's at 0.15, which makes it look high above the ground.
    level.UnitEnemyAirTemplate =
        enemyTemplate({"Aircraft", airUnits, airShadows, 0.8f, "sound/engine_air_loop", addRotors, addExhaust});
    level.UnitEnemySeaTemplate =
        enemyTemplate({"Boat", seaUnits, seaShadows, 0.07f, "sound/engine_boat_loop", addRunningGear, addWake});
}

Template roadMarker(std::string_view spriteName) {
    // The sprite is loaded when the template is made, not again for each marker.
    return {"Road marker",
            [sprite = loadSprite(spriteName)](Object& root) { root.add<SpriteRenderer>(sprite, layer::roadMarkers); }};
}

void buildRoadArrow(Object& root) {
    root.tag = "CursorPath";
    auto& arrow = root.add<DrawCursorPath>();
    arrow.SpriteGround = loadSprite("marks/arrow_ground");
    arrow.SpriteAir = loadSprite("marks/arrow_air");
    arrow.SpriteSea = loadSprite("marks/arrow_sea");
    rectOf(root).setLayout(Layout::centred({0, 0}));
    // The picture is a child of its own, so that the beckoning moves it while the root stays where
    // it is put.
    Object& face = addRect(root, "Face", Layout::centred({72, 72}));
    arrow.CursorImage = face.add<Image>();

    // Swings by 7 to either side of the middle: up at a quarter of the 0.9 seconds, down at three
    // quarters, and back at the end, so the loop has no jump.
    const auto beckon = [&face](float progress) { face.setLocalPosition({0, 7 * std::sin(2 * pi * progress)}); };
    // In game time, so that it stands still with the rest of a paused battle.
    root.add<Animator>().addLoop({.duration = 0.9f, .pose = beckon});
}

}  // namespace

void addEnemies(EngineLevel& level) {
    // Takes whatever sprites lie under this prefix, so a new enemy picture there needs no change
    // here.
    for (const std::string& name : spriteNames("enemies/")) level.SpriteGameSceneList.push_back(loadSprite(name));
    addEnemyTemplates(level);
    addExplosions(level);

    level.WaveGeneratorTemplate = {"Spawner", [](Object& root) { root.add<WaveGenerator>(); }};
    level.EnemyGroupTemplate = {"Group", [](Object& root) { root.add<EnemyGroup>(); }};
    level.SpritePathGroundTemplate = roadMarker("marks/road_ground");
    level.SpritePathAirTemplate = roadMarker("marks/road_air");
    level.SpritePathSeaTemplate = roadMarker("marks/road_sea");
    level.DrawCursorPathTemplate = {"Road arrow", buildRoadArrow};
}

}  // namespace ember
