#pragma once

#include <string>

#include "engine/ui/pointer_events.h"

namespace ember {

/// A pickup that a killed enemy has dropped. It gives one strike when the pointer touches it or its time is up. It sits
/// below the root of its template, and takes that root with it.
class StrikeBonusClick : public Component, public PressHandler, public HoverHandler {
public:
    std::string StrikeName;
    /// It has been collected.
    bool isPress = false;
    /// Seconds of a running battle.
    float timeLeft = 7;

    void ButtonHandler();

    void onFixedStep() override;
    void onPointerDown(const PointerEvent&) override { ButtonHandler(); }
    void onPointerEnter(const PointerEvent&) override { ButtonHandler(); }
};

}  // namespace ember
