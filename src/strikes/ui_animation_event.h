#pragma once

#include "core/managers.h"
#include "level/engine_level.h"

namespace ember {

/// What the shop panel's animation calls.
class UIAnimationEvent : public Component {
public:
    /// The panel has slid away.
    void PanelShopHideEvent() const {
        if (hasStarted(Managers::engineLevel)) Managers::engineLevel->StartGameTime();
    }
};

}  // namespace ember
