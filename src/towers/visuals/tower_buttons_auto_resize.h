#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Moves its object near to the left edge of the main camera's view.
class TowerButtonsAutoResize : public Component {
public:
    void onStart() override;
};

}  // namespace ember
