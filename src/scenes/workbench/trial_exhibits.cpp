/*
 * Builds the workbench scenes for the trial components. The builders put trials on new objects
 * and, where there is something to show, tie a label to them: either a readout that polls the
 * trial's fields, or a label handed to the trial to write on. The readouts hold references, so
 * their trials have to live as long as the labels do.
 */
#include "engine/scene/scene.h"
#include "scenes/skin.h"
#include "scenes/workbench/bench.h"
#include "tools/trials/array_trials.h"
#include "tools/trials/markers.h"
#include "tools/trials/timing_trials.h"

namespace ember {
namespace {

// Makes a new object per call, so the scene of buildMarkers holds four objects named "Trial".
template <class T>
T& addTrial() {
    return createObject("Trial").add<T>();
}

Label& addFigure(const Bench& bench) {
    return skin::addLabel(bench.canvas, "Figure", Layout::centred({600, 80}), skin::figure.sized(64));
}

void buildArrayTest(const Bench& bench) {
    // The capture is initialised while the scene is being built, so the trial is created once,
    // here. Later calls of the lambda just read through the reference.
    bench.addReadout([&trial = addTrial<ArrayTest>()] { return trial.multidimensional[1][1]; });
}

void buildTestM(const Bench& bench) {
    bench.addReadout([&trial = addTrial<TestM>()] {
        // realDelta is in seconds: 0.0167 is shown as 17 ms.
        return fmt::format("Sum {}, {:.0f} ms a frame", trial.sum, gameTime().realDelta() * 1000);
    });
}

void buildRoutines(const Bench& bench) {
    bench.addReadout([&trial = addTrial<testRoutine>()] {
        return fmt::format("Hook {}, routine {}, end-of-frame routine {}", trial.counter_Update,
                           trial.counter_Routine_return, trial.counter_Routine_WaitForEndOfFrame);
    });
}

void buildMarkers(const Bench& bench) {
    addTrial<TestAds>().text = addFigure(bench);
    addTrial<SurvivalMap>();
    addTrial<SurvivalScene>();
    addTrial<UIController>();
}

}  // namespace

Exhibits trialExhibits() {
    return {
        {"ArrayTest", "Stores a text in a nested array and logs it", buildArrayTest},
        {"TestM", "Fills over 1 GiB and sums half of it every frame", buildTestM},
        {"TestShaders", "Shows the frame rate; Escape quits",
         [](const Bench& bench) { addTrial<TestShaders>().textMesh = addFigure(bench); }},
        {"TimerOut", "Counts down from 15 minutes on an immediate label", [](const Bench&) { addTrial<TimerOut>(); }},
        {"testRoutine", "Counts frames in three ways", buildRoutines},
        {"Markers", "TestAds, SurvivalMap, SurvivalScene and UIController, which do nothing", buildMarkers},
    };
}

}  // namespace ember
