#pragma once

#include "engine/scene/component.h"
#include "towers/tracked_object.h"

namespace ember {

class LineRenderer;
class ParticleSystem;

/// What a laser beam and a lightning bolt share: a line between two moving things, with a flare at either end.
class Beam : public Component {
public:
    TrackedObject trSourceLightning, trTargetLightning;
    bool isTarget = false;
    /// In world space; the object's own unless set.
    Ref<LineRenderer> lineRenderer;
    /// Both may be missing.
    Ref<ParticleSystem> startFlareEffect, endFlareEffect;

    void SetTarget(TrackedObject trSource, TrackedObject trTarget);
    void ClearTarget();

protected:
    /// Leaves the line switched off.
    void setUpLine(std::size_t pointCount);
    bool hasEnds() const { return isTarget && trSourceLightning && trTargetLightning; }
    void placeFlares(Vec2 start, Vec2 end);
    /// Switches the line and the flares.
    void setLit(bool isLit);

private:
    bool isLit_ = false;
};

}  // namespace ember
