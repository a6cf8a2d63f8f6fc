/*
 * Runs particle systems in simulated time and checks how many particles live, where they are and
 * how they look. Counts come from the system itself, while places, sizes and colours are read from
 * the composed vertices, four to a particle. The systems sit on objects of Stage's world and
 * advance only through run(), so the length of a frame and the moment an object moves are exact.
 */
#include "engine/render/particle_system.h"
#include "engine/render/stage.h"

namespace ember {
namespace {

struct Particles : Stage {
    /// Where the particles are drawn in the world, the oldest first.
    std::vector<Vec2> places() {
        const auto vertices = compose().vertices();
        std::vector<Vec2> centres;
        for (std::size_t i = 0; i < vertices.size(); i += 4)
            centres.push_back(camera.screenToWorld((vertices[i].position + vertices[i + 2].position) / 2.0f));
        return centres;
    }

    Object& emitter = createObject("Emitter");
};

TEST_F(Particles, TheRateHoldsAtAnyFrameRateAndUpToTheLimit) {
    auto& smoke = emitter.add<ParticleSystem>(ParticleSettings{.loop = true, .rate = 20, .lifetime = 1});
    smoke.play();
    // At 20 a second, a frame of 0.005 seconds owes a tenth of a particle, which must be carried
    // over, and one of 0.2 seconds owes four. Either way a lifetime of one second keeps 20 alive.
    for (const float frame : {0.005f, 0.2f}) {
        run(3, frame);
        EXPECT_NEAR(smoke.particleCount(), 20, 1);
    }
    smoke.maxParticles = 5;
    // Two seconds outlast the particles born under the old limit.
    run(2);
    EXPECT_EQ(smoke.particleCount(), 5);

    smoke.stop();
    EXPECT_TRUE(smoke.isStopped());
    // Stopping ends only the emission. The living particles play out their second, after which the
    // system is no longer alive.
    EXPECT_TRUE(smoke.isAlive());
    run(1.1f);
    EXPECT_FALSE(smoke.isAlive());
}

TEST_F(Particles, APooledExplosionBurstsOnceWithItsPartsEachTimeItIsUsed) {
    const ParticleSettings burst{.duration = 0.1f, .bursts = {{7}}};
    ParticleSettings whole = burst;
    whole.playOnEnable = true;
    auto& flash = emitter.add<ParticleSystem>(whole);
    // The child does not start by itself, so its seven particles show that playing the parent
    // plays its parts.
    auto& sparks = emitter.addChild("Sparks").add<ParticleSystem>(burst);

    for (int use = 0; use < 2; ++use) {
        emitter.setActive(true);
        // Enabling already plays the flash, and this call on top must still give 7 particles and
        // not 14.
        if (use > 0) flash.play();
        run(0.5f);
        EXPECT_EQ(flash.particleCount(), 7);
        EXPECT_EQ(sparks.particleCount(), 7);
        EXPECT_FALSE(flash.isPlaying());
        // Deactivating has to clear the particles at once, or the next use would begin with old
        // ones.
        emitter.setActive(false);
        EXPECT_FALSE(flash.isAlive());
    }
}

TEST_F(Particles, TheyFlyAsTheObjectFacesAndOnlyLocalOnesGoWithIt) {
    for (const bool local : {false, true}) {
        Object& gun = createObject("Gun", {1, 1});
        gun.setAngle(-90);
        gun.add<ParticleSystem>(ParticleSettings{.playOnEnable = true,
                                                 .localSpace = local,
                                                 .bursts = {{1}},
                                                 .shape = EmitterShape::cone(0),
                                                 .lifetime = 5,
                                                 .speed = 30,
                                                 .drag = 10});
        run(2);
        gun.setPosition({1, -2});
        // With drag, the flight ends after speed / drag = 30 / 10 = 3 units, and a turn of -90
        // degrees points it along x, from (1, 1) to (4, 1). Only the local particle follows the
        // gun down to y = -2. The newest is taken because the first gun's particle still lives in
        // the second round.
        EXPECT_LT(distance(places().back(), Vec2(4, local ? -2 : 1)), 0.01f);
    }
}

TEST_F(Particles, AFastObjectLeavesAnEvenTrailButNoneWhenItIsPutElsewhere) {
    emitter.add<ParticleSystem>(ParticleSettings{.loop = true, .playOnEnable = true, .ratePerDistance = 1});
    run(0.01f);
    emitter.setPosition({3.5f, 0});
    run(0.01f);
    // A jump of 12.5 units within a frame counts as being put elsewhere. The 3.5 units before it
    // were a movement and left particles at 0, 1, 2 and 3.
    emitter.setPosition({-9, 0});
    run(0.01f);

    const auto trail = places();
    ASSERT_EQ(trail.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(trail[i].x, i, 0.01);
}

TEST_F(Particles, SizeAndColourFollowTheirCurvesOverLifeAndLightOnlyAdds) {
    emitter.add<ParticleSystem>(ParticleSettings{
        .additive = 1,
        .playOnEnable = true,
        .bursts = {{1}},
        .lifetime = 2,
        .size = 4,
        .sizeOverLife = {{0, 1}, {1, 0.5f}},
        .colorOverLife = {{0, Color::hex(0xff0000)}, {0.5f, Color::hex(0x0000ff)}, {1, Color::hex(0)}}});
    const auto seen = [&] {
        const auto vertices = compose().vertices();
        EXPECT_EQ(vertices.size(), 4u);
        // Neighbouring corners give the length of a side in pixels.
        return std::pair{distance(vertices[0].position, vertices[1].position), vertices[0].tint};
    };
    run(0.01f);
    EXPECT_NEAR(seen().first, 40, 0.5f) << "four units of ten pixels";
    EXPECT_EQ(seen().second, Tint(Color::hex(0xff0000), 1));
    EXPECT_EQ(seen().second.a, 0) << "additive light covers nothing";

    // A quarter of the life has passed: the size is 4 * 0.875 = 3.5 units, and the colour is
    // halfway from red to blue, whose key is at half the life.
    run(0.5f);
    EXPECT_NEAR(seen().first, 35, 0.5f);
    EXPECT_NEAR(seen().second.r, 128, 3);
    EXPECT_NEAR(seen().second.b, 128, 3);
    run(0.5f);
    EXPECT_NEAR(seen().first, 30, 0.5f);
    EXPECT_EQ(seen().second, Tint(Color::hex(0x0000ff), 1));
}

TEST_F(Particles, OnlyRealTimeSystemsGoOnDuringAPause) {
    ParticleSettings snow{.loop = true, .playOnEnable = true, .prewarm = true, .rate = 10, .lifetime = 4};
    auto& stopped = emitter.add<ParticleSystem>(snow);
    snow.realTime = true;
    auto& running = emitter.add<ParticleSystem>(snow);
    time.scale = 0;
    // The pause is set before the first frame, so the stopped system does not even prewarm. The
    // other starts with 10 * 4 = 40 particles.
    run(0.01f);
    EXPECT_EQ(stopped.particleCount(), 0);
    EXPECT_NEAR(running.particleCount(), 40, 1);
}

}  // namespace
}  // namespace ember
