#pragma once

#include "engine/ui/pointer_events.h"

namespace ember {

/// Lets the pointer pass through its object.
class IgnoreRaycast : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const { return false; }
    bool takesPointerAt(Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }
};

}  // namespace ember
