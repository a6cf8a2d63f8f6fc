#pragma once

#include "engine/ui/pointer_events.h"

namespace ember {

/// Deletes the road markers for the rest of the level when its button is held long enough.
class ButtonClearPathUnitEnemy : public Component, public PressHandler {
public:
    /// The real time of the press.
    float timeStamp = 0;
    int PointerId = 0;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
};

}  // namespace ember
