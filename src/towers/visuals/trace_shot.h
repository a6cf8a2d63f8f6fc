#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

class EngineLevel;

/// A tracer that runs to its target and is gone.
class TraceShot : public Component {
public:
    Ref<EngineLevel> engineLevel;
    Vec2 centerFloat{0};
    Vec2 TargetCoordinateFloat{0};
    /// Units in a sixtieth of a second.
    float Velosity = 0;

    void onStart() override;
    void onFrame() override;
};

}  // namespace ember
