/*
 * Checks visual effect components one at a time on bare objects, without a level. Each test
 * constructs a TestEngine before it creates objects, attaches the component, lets simulated time
 * or frames pass, and reads back what changed: colour, intensity, activity, a child object or mesh
 * vertices.
 */
#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level/effects/auto_effects.h"
#include "level/effects/fading_effects.h"
#include "level/effects/particle_effects.h"
#include "support/test_engine.h"

namespace ember {
namespace {

TEST(Effects, ADecalStaysForItsLifeThenFadesAndIsGone) {
    TestEngine game;
    // Held as a Ref because the object is destroyed during the test; the Ref then reads as false,
    // which the final wait relies on.
    const Ref<Object> decal = createObject("Decal");
    auto& effect = decal->add<SpriteEffect>();
    effect.sprite = decal->add<SpriteRenderer>();

    game.wait(2.9f);
    EXPECT_EQ(effect.sprite->color.a, 1);
    game.wait(0.5f);
    EXPECT_NEAR(effect.sprite->color.a, 0.3f, 0.05f);
    EXPECT_TRUE(game.waitUntil([&] { return !decal; }, 3));
}

TEST(Effects, ALightMakesItselfAndDims) {
    TestEngine game;
    Object& flash = createObject("Flash");
    flash.add<LightEffect>();
    game.wait(1);
    EXPECT_NEAR(flash.get<Light>().intensity, 0.36f, 0.02f);
}

TEST(Effects, AnObjectSwitchesItselfOffAfterEachActivation) {
    TestEngine game;
    Object& flash = createObject("Flash");
    flash.add<AutoDisableObject>();
    // The second round shows that the countdown starts afresh on activation. Four frames must
    // leave the object on, and two more must switch it off.
    for (int round = 0; round < 2; ++round) {
        flash.setActive(true);
        game.frames(4);
        EXPECT_TRUE(flash.isActive());
        game.frames(2);
        EXPECT_FALSE(flash.isActive());
    }
}

TEST(Effects, ATrackHangsAPlayingTrailOnItsObject) {
    TestEngine game;
    Object& wheel = createObject("Wheel", {3, 4});
    wheel.add<track>().trackParticle = {"Trail", [](Object& root) { root.add<ParticleSystem>(); }};
    game.frame();

    const auto& trail = game.object("Wheel/Trail").get<ParticleSystem>();
    EXPECT_TRUE(trail.isPlaying());
    EXPECT_EQ(trail.startSize, 0.15f);
    EXPECT_EQ(trail.object().position(), Vec2(3, 4));
}

TEST(Effects, TurningAParticleMeshLeavesTheSharedOneAlone) {
    TestEngine game;
    const auto shared = std::make_shared<Mesh>(Mesh{.vertices = {{1, 0, 0}}});
    Object& sparks = createObject("Sparks");
    auto& particles = sparks.add<ParticleSystem>();
    particles.mesh = shared;
    sparks.add<ParticleRotate>().Target = sparks;
    sparks.setAngle(90);

    // Twice, since each turn starts from the unturned shape.
    world().runDrawHooks();
    // The quarter turn takes (1, 0, 0) to (0, 1, 0). Had the second run started from the turned
    // vertices, the point would be at (-1, 0, 0) and y would be 0.
    world().runDrawHooks();
    EXPECT_NEAR(particles.mesh->vertices[0].y, 1, 1e-5f);
    EXPECT_EQ(shared->vertices[0], Vec3(1, 0, 0));
}

}  // namespace
}  // namespace ember
