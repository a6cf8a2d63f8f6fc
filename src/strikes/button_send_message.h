#pragma once

#include "engine/ui/pointer_events.h"

namespace ember {

class Button;
class StrikeBase;

/// Hands a press on a strike's button to the strike that is next in line.
class ButtonSendMessage : public Component, public PressHandler {
public:
    /// Empty while none is held.
    Ref<StrikeBase> Target;
    /// The one on its own object, unless set.
    Ref<Button> btn;

    void onStart() override;
    void onPointerDown(const PointerEvent&) override;
};

}  // namespace ember
