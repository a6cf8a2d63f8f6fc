/*
 * Checks which frame rate the main loop picks and how the pacer spends the time between frames.
 * The first test feeds a table of quiet spells and visibility to pacedFrameRate; the others drive
 * a FramePacer against the real clock, so their bounds are loose enough for a busy machine.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/device/desktop_loop.h"
#include "engine/device/frame_pacer.h"
#include "engine/scene/game_time.h"

namespace ember {
namespace {

using namespace std::chrono_literals;

TEST(DesktopLoop, RestsAfterAQuietAndDozesAfterALongOneOrWhileUnseen) {
    struct Case {
        int target;
        int resting;
        std::chrono::milliseconds quiet;
        bool seen;
        int rate;
    };
    // With a target of 60, 1.9 s of quiet keeps 60, 2.1 s gives 15 and 11 s gives 1. Resting never
    // raises a rate: a target of 10 stays 10. A resting rate of 0 turns off both resting and
    // dozing.
    const Case cases[] = {
        {60, 15, 1900ms, true, 60},
        {60, 15, 2100ms, true, 15},
        {30, 15, 9s, true, 15},
        {60, 15, 11s, true, 1},
        {60, 15, 0s, false, 1},
        {10, 15, 5s, true, 10},
        // A battle in play
        {60, 0, 60s, true, 60},
        {30, 0, 0s, false, 30},
    };
    GameTime time(std::chrono::system_clock::now);
    for (const Case& test : cases) {
        time.targetFrameRate = test.target;
        time.restingFrameRate = test.resting;
        EXPECT_EQ(pacedFrameRate(time, test.quiet, test.seen), test.rate)
            << test.target << " " << test.resting << " " << test.quiet.count() << " ms " << test.seen;
    }
}

TEST(FramePacer, AnEventEndsARestAfterAFrameAtTheFullRateButNoSooner) {
    FramePacer pacer;
    pacer.awaitFrame(0);
    int waits = 0;
    const auto eventAtOnce = [&](FramePacer::Clock::time_point) { return ++waits > 0; };
    const auto noEvent = [&](FramePacer::Clock::time_point deadline) {
        std::this_thread::sleep_until(deadline);
        return false;
    };

    // At rate 2 the frame would last 0.5 s; the event cuts that short, but not below 1/50 s = 0.02
    // s.
    const float woken = pacer.awaitFrame(2, 50, eventAtOnce);
    EXPECT_GE(woken, 0.0199f);
    EXPECT_LT(woken, 0.25f);
    EXPECT_GE(pacer.awaitFrame(10, 50, noEvent), 0.09f);
    pacer.awaitFrame(50, 50, eventAtOnce);
    EXPECT_EQ(waits, 1) << "at the full rate, nothing waits for an event";
}

TEST(FramePacer, TheFirstFrameCountsFromTheFrameBeforeIt) {
    // As when the window opened after a frame that nothing drew: that time has passed for the scene too.
    FramePacer pacer(FramePacer::Clock::now() - std::chrono::milliseconds(300));
    EXPECT_GE(pacer.awaitFrame(60), 0.3f);
    EXPECT_LT(pacer.awaitFrame(0), 0.1f);
}

}  // namespace
}  // namespace ember
