#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

class ParticleSystem;
class ValueDictionary;

/// The aircraft that a strike sends across the map in a straight line. Its logical place advances in the steps of the
/// waits that the strike awaits, and its model follows every frame. Each of those waits ends whatever the speed is.
class Aircraft : public Component {
public:
    /// Hidden until it enters. The shadow may be missing.
    Ref<Object> Model, ModelShadow;
    /// Its trails.
    std::vector<Ref<ParticleSystem>> ArrayParticle;

    Vec2 VirtualPosition{0};
    float VirtualAngle = 0;
    /// The flight is over.
    bool isEndPosition = false;

    /// Sets out from `target + entryOffset` with a strike's values, to fly over the target and a quarter further.
    void enter(Vec2 target, Vec2 entryOffset, const ValueDictionary& values);
    /// Without a speed it is a launcher that stays where it entered.
    bool isMoving() const { return speed_ > 0; }
    /// How far it flies in a fixed step.
    float stride() const;

    /// Flies until the target is within that distance, or behind.
    Routine approach(float distanceToTarget);
    Routine flyFor(float seconds);
    /// Ends when it has left the map and its trails have faded.
    Routine flyOut();

    /// One fixed step.
    void MoveBomber(Vec2 targetPos);
    /// Tells the seconds that the trails need to fade.
    float StopAllParticle();

    void onFrame() override;

private:
    void show(bool isShown);
    Routine flyUntilNear(Vec2 point, float gap);

    Vec2 target_{0};
    Vec2 exit_{0};
    float speed_ = 0;
    Vec2 shadowVector{0};
};

}  // namespace ember
