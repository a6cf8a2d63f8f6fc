#pragma once

#include "engine/scene/component.h"

namespace ember {

class Label;

/// Shows the measured frame rate on its object's label, from the time that a level has been entered.
class FramesPerSecond : public Component {
public:
    /// In game seconds.
    static inline float updateInterval = 0.5f;

    Ref<Label> textMesh;

    void onStart() override;

private:
    Routine display();
};

}  // namespace ember
