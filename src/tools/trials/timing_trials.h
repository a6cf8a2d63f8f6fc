#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// Small components for trying out how the engine keeps time.

namespace ember {

class Label;

/// Shows the frame rate on a label, and quits on Escape.
class TestShaders : public Component {
public:
    static constexpr float updateInterval = 0.5f;

    float accum = 0;
    float frames = 0;
    float timeleft = updateInterval;
    int FPS = 0;
    Ref<Label> textMesh;
    std::vector<Template> ExplosionTemplate;

    void onStart() override;
    void onFrame() override;

private:
    Routine showFrameRate();
};

/// Counts a time down on an immediate label; minutes and seconds each on their own.
class TimerOut : public Component {
public:
    int minutesTimer = 15;
    int secondsTimer = 0;
    std::chrono::duration<double> timer{0};
    int minutesLeft = 0;
    int secondsLeft = 0;
    bool run = true;

    void Empty() {}

    void onFrame() override;
    void onDraw() override;
};

/// Counts frames in three ways, which should keep in step.
class testRoutine : public Component {
public:
    int counter_Update = 0;
    int counter_Routine_return = 0;
    int counter_Routine_WaitForEndOfFrame = 0;

    Routine Routine_return();
    Routine Routine_WaitForEndOfFrame();

    void onStart() override;
    void onFrame() override { ++counter_Update; }

private:
    void startRoutineNamed(std::string_view name);
};

}  // namespace ember
