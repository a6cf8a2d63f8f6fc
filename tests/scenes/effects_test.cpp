/*
 * Sets off each blast kind twice, plain and at UltraHD, and five kinds of weather on an object
 * apiece, and judges them by how many particles live at or beneath those objects.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "scenes/effects/explosions.h"
#include "scenes/effects/weather.h"
#include "support/test_engine.h"

namespace ember {
namespace {

int particlesBelow(const Object& object) {
    int count = 0;
    for (const auto* system : object.findAllBelow<ParticleSystem>()) count += system->particleCount();
    return count;
}

// The level takes an explosion away after a fixed time, which would cut off whatever still showed.
TEST(Effects, EveryExplosionPlaysByItselfAndEndsBeforeItIsTakenAway) {
    TestEngine engine;
    // The count runs from 0 up to BlackHole, so that one has to stay the last enumerator; a kind
    // added behind it would go untested.
    for (int kind = 0; kind <= static_cast<int>(Blast::BlackHole); ++kind) {
        SCOPED_TRACE(kind);
        const auto blast = static_cast<Blast>(kind);
        const auto& plain = addExplosion(createObject("Plain"), blast);
        const auto& rich = addExplosion(createObject("Rich"), blast, Detail::UltraHD);
        engine.frames(2);
        EXPECT_GT(particlesBelow(plain.object()), 0);
        EXPECT_GE(particlesBelow(rich.object()), particlesBelow(plain.object()));

        // The waits end just short of 2 s for the missile, 6 s for the nuclear blast and 3 s for
        // the others, so a blast must have ended before that whole second.
        engine.wait(blast == Blast::Missile ? 1.95f : blast == Blast::Nuclear ? 5.95f : 2.95f);
        EXPECT_FALSE(plain.isAlive());
        EXPECT_FALSE(rich.isAlive());
    }
}

TEST(Effects, WeatherIsThereFromTheFirstFrameAndAnUnknownOneIsRefused) {
    TestEngine engine;
    for (const char* name : {"leaves", "sand", "snow", "spray", "embers"}) {
        const auto& weather = addWeather(createObject("Map"), name, {64, 40});
        engine.frame();
        EXPECT_GT(weather.particleCount(), 10) << name;
    }
    EXPECT_THROW(addWeather(createObject("Map"), "frogs", {64, 40}), std::invalid_argument);
}

}  // namespace
}  // namespace ember
