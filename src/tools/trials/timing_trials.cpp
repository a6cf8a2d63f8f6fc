/*
 * Measures time in three independent components. One averages the frame rate in onFrame while a
 * routine copies the latest average to the label, with FPS as the link between them. Another
 * subtracts the elapsed time from a set time, and the last starts its routines by name, to count
 * beside its own onFrame.
 */
#include "tools/trials/timing_trials.h"

#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace ember {

void TestShaders::onStart() {
    startRoutine(showFrameRate());
}

Routine TestShaders::showFrameRate() {
    while (true) {
        textMesh->text = std::to_string(FPS);
        co_await gameSeconds(updateInterval);
    }
}

void TestShaders::onFrame() {
    timeleft -= gameTime().delta();
    // The scale cancels out of a scaled delta: 0.02 at scale 1 and 0.04 at scale 2 both count as
    // 50.
    accum += gameTime().scale / gameTime().delta();
    ++frames;
    if (timeleft <= 0) {
        FPS = truncateToInt(accum / frames);
        accum = frames = 0;
        timeleft = updateInterval;
    }
    if (input().isHeld(Key::Escape)) world().quit();
}

void TimerOut::onFrame() {
    timer += std::chrono::duration<double>(gameTime().delta());
    if (!run) return;
    const std::chrono::hh_mm_ss clock(std::chrono::round<std::chrono::milliseconds>(timer));
    // Neither part borrows from the other: 90 seconds into 15 minutes and 0 seconds, they read 14
    // and -30.
    minutesLeft = minutesTimer - static_cast<int>(clock.minutes().count());
    secondsLeft = secondsTimer - static_cast<int>(clock.seconds().count());
    run = minutesLeft != 0 || secondsLeft != 0;
}

void TimerOut::onDraw() {
    overlay().label(fmt::format("Timer Minutes {}Seconds {}", minutesLeft, secondsLeft));
}

void testRoutine::onStart() {
    startRoutineNamed("Routine_return");
    startRoutineNamed("Routine_WaitForEndOfFrame");
}

void testRoutine::startRoutineNamed(std::string_view name) {
    // Built on the first call and shared by later ones; a routine needs an entry here to be
    // started by name.
    static const OrderedMap<std::string, Routine (testRoutine::*)()> routines{
        {"Routine_return", &testRoutine::Routine_return},
        {"Routine_WaitForEndOfFrame", &testRoutine::Routine_WaitForEndOfFrame}};
    startRoutine((this->*lookUp(routines, name))());
}

Routine testRoutine::Routine_return() {
    while (true) {
        ++counter_Routine_return;
        co_await nextFrame();
    }
}

Routine testRoutine::Routine_WaitForEndOfFrame() {
    while (true) {
        ++counter_Routine_WaitForEndOfFrame;
        co_await endOfFrame();
    }
}

}  // namespace ember
