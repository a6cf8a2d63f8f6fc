#pragma once

#include "towers/visuals/beam.h"

namespace ember {

/// A straight beam whose picture runs along it.
class PlasmaRenderer : public Beam {
public:
    /// How many lengths of the picture pass in a second.
    float UVTime = 0;
    /// Seconds between two updates.
    float RateMove = 0.01f;
    /// When set, the beam points where this faces and takes only its length from the target.
    Ref<Object> trRotate;
    /// The line's points are written relative to this object.
    bool isLocalPosition = false;
    Vec2 targetPoint{0};

    void onStart() override;
    void onFrame() override;

private:
    void switchOn(bool isOn);
    Vec2 endPoint() const;

    float initialBeamOffset = 0;
    float currTimeMove = 0;
};

}  // namespace ember
