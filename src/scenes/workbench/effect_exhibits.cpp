/*
 * Sets up the workbench scenes for the effect components. Effects that end by themselves are plain
 * builders of one object, which repeatable wraps into a scene with a button to play them again.
 * Those that last take the bench directly, put their component on a prop or an emitter, and in
 * places add buttons that call its methods. The fields of a component are filled in before any of
 * its methods is called.
 */
#include "engine/render/animation.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "level/effects/auto_effects.h"
#include "level/effects/effect_notes.h"
#include "level/effects/fading_effects.h"
#include "level/effects/particle_effects.h"
#include "scenes/effects/explosions.h"
#include "scenes/effects/tower_effects.h"
#include "scenes/effects/weapon_effects.h"
#include "scenes/layers.h"
#include "scenes/workbench/bench.h"
#include "towers/visuals/radar_effect.h"
#include "towers/visuals/template_notes.h"
#include "towers/visuals/trace_shot.h"

namespace ember {
namespace {

/// For an effect that is soon over: shows it now, and again at the press of a button.
auto repeatable(void (*build)(Object&)) {
    // Both lambdas copy the function pointer, so the button can go on using it after the scene has
    // been built. Each press makes a new object beside those still playing, and destroy(10) keeps
    // them from piling up.
    return [build](const Bench& bench) {
        const auto play = [build] { instantiate({"Effect", build}).destroy(10); };
        play();
        bench.addAction("Again", play);
    };
}

SpriteRenderer& addTank(Object& object) {
    return object.add<SpriteRenderer>(loadSprite("enemies/tank_heavy"), layer::groundUnits);
}

// Loops and starts by itself, so the scenes that use it never have to call for play. The puffs go
// from opaque to clear over their life and thus vanish without a jump.
ParticleSettings puffs() {
    return {.sprites = {loadSprite("fx/white")},
            .layer = layer::smoke,
            .loop = true,
            .playOnEnable = true,
            .rate = 12,
            .colorOverLife = {{0, Color::white()}, {1, Color::white().withAlpha(0)}}};
}

void buildDecal(Object& decal) {
    auto& effect = decal.add<SpriteEffect>();
    effect.sprite = addTank(decal);
    effect.ScaleXY = 2;
}

void buildFlash(Object& flash) {
    auto& light = flash.add<Light>();
    light.color = Color::hex(0xffb050);
    light.range = 7;
    flash.add<LightEffect>().LightLink = light;
}

// The three tanks stand in the order of the caption: destroyed on the left, animated in the
// middle, disabled on the right. With different times, 2 and 1, the outer two don't go at the same
// moment.
void buildTimedObjects(Object& root) {
    addTank(root.addChild("Destroyed", {-4, 0})).object().add<AutoDestroyObject>().duration = 2;
    addTank(root.addChild("Disabled", {4, 0})).object().add<AutoDisableObject>().timeActive = 1;

    Object& turning = addTank(root.addChild("Animated")).object();
    // Progress runs from 0 to 1 over the clip's length of 3, so the tank ends a full turn later at
    // the angle it began with. The Animation sits on the very object that the pose refers to, so
    // the reference doesn't outlive it.
    const auto pose = [&turning](float progress) { turning.setAngle(360 * easeInOut(progress)); };
    root.add<AutoPlayAnimate>().animationArray = {turning.add<Animation>(AnimationClip{3, pose})};
}

void buildScaledExplosion(Object& blast) {
    auto& explosion = blast.add<ExplosionShuriken>();
    // Gathers the particle systems of a ready-made explosion. This has to come before Explode,
    // which would otherwise find an empty list.
    for (ParticleSystem* system : addExplosion(blast, Blast::Heavy).object().findAllBelow<ParticleSystem>())
        explosion.particles.emplace_back(system);
    explosion.Explode(2);
}

void buildTracer(Object& tracer) {
    addTank(tracer);
    tracer.add<TraceShot>().TargetCoordinateFloat = {0, -3600};
}

// The missile has to move for a trail to be drawn out behind it, hence the circles. The template
// is only a recipe: its lambda gives each smoke object a particle system with settings of its own.
void buildTrack(const Bench& bench) {
    Object& missile = bench.addProp("weapons/missile_5");
    auto& trail = missile.add<track>();
    trail.size = 1;
    trail.trackParticle = {"Smoke", [](Object& smoke) { smoke.add<ParticleSystem>(puffs()); }};
    sendInCircles(missile, 5);
}

void buildTurningParticles(const Bench& bench) {
    Object& target = bench.addProp("enemies/tank_light");
    sendInCircles(target, 5);

    Object& emitter = createObject("Emitter");
    auto& system = emitter.add<ParticleSystem>(puffs());
    // A triangle 3 high and 2 wide, whose single tip shows which way it points. Its corners
    // average to the origin, (2 - 1 - 1) / 3 = 0, so it turns about its own middle.
    system.mesh = std::make_shared<Mesh>(Mesh{{{0, 2, 0}, {-1, -1, 0}, {1, -1, 0}}, {0, 1, 2}});
    emitter.add<ParticleRotate>().Target = target;
}

void buildScaledTrail(const Bench& bench) {
    Object& missile = bench.addProp("weapons/missile_5");
    missile.add<TrailRenderer>().startWidth = 0.4f;
    sendInCircles(missile, 5);
    auto& scaler = missile.add<SetParticleScale>();
    // The factors of the two buttons are each other's inverse: 0.4 times 1.5 is 0.6, and 0.6
    // divided by 1.5 is 0.4 again.
    bench.addAction("Wider", [&scaler] { scaler.ScaleTrailRenderers(1.5f); });
    bench.addAction("Narrower", [&scaler] { scaler.ScaleTrailRenderers(1 / 1.5f); });
}

// All three particle systems are handed over before the first call for a colour or for play, since
// those calls concern the rune as a whole. The buttons then call the same methods on the same
// component.
void buildRune(const Bench& bench) {
    Object& tower = bench.addProp("towers/command_post");
    auto& rune = tower.add<RadarEffect>();
    rune.psRune = addRune(tower);
    rune.psRuneSpin = addRuneSpin(tower);
    rune.psCircus = addAimingReticle(tower);
    rune.psCircus->startSize = 8;
    rune.setColorGreen();
    rune.PlayRune();
    bench.addAction("Red", [&rune] { rune.setColorRed(); });
    bench.addAction("Green", [&rune] { rune.setColorGreen(); });
    bench.addAction("Play", [&rune] { rune.PlayRune(); });
    bench.addAction("Stop", [&rune] { rune.StopRune(); });
}

// There is nothing to watch here beyond the carrier itself: the scene shows that these components
// can be added together.
void buildNotes(const Bench& bench) {
    Object& carrier = bench.addProp("enemies/carrier");
    carrier.add<ExplosionOptions>();
    carrier.add<ParticleAutoSortingOrder>();
    carrier.add<ParticleList>();
    carrier.add<SwitchSpriteLayer>();
    carrier.add<FireRangeCollider>();
    carrier.add<TransformList>();
}

}  // namespace

Exhibits effectExhibits() {
    return {
        {"SpriteEffect", "A decal that lies for three seconds and fades", repeatable(buildDecal)},
        {"LightEffect", "A light that dims", repeatable(buildFlash)},
        {"AutoEffects", "AutoDestroyObject, AutoPlayAnimate and AutoDisableObject, from the left",
         repeatable(buildTimedObjects)},
        {"ExplosionShuriken", "An explosion at twice its size", repeatable(buildScaledExplosion)},
        {"TraceShot", "Turns about, and is gone when its point has reached the target", repeatable(buildTracer)},
        {"track", "Gives its object a trail of particles", buildTrack},
        {"ParticleRotate", "Turns the particles' mesh with the tank", buildTurningParticles},
        {"SetParticleScale", "Scales the trails below its object", buildScaledTrail},
        {"RadarEffect", "A rune of three particle systems", buildRune},
        {"Notes", "The components that a template may carry and that do nothing", buildNotes},
    };
}

}  // namespace ember
