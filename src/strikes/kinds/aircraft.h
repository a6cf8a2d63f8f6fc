#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "level/saves/saved_wave.h"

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

    /// How far its flight has come: the strike moves it on from one stage to the next.
    using Stage = SavedWave::FlyingStrike::Stage;
    Stage stage = Stage::Approach;
    /// Weapons dropped so far.
    int dropped = 0;

    /// Sets out from `target + entryOffset` with a strike's values, to fly over the target and a quarter further.
    void enter(Vec2 target, Vec2 entryOffset, const ValueDictionary& values);
    /// Takes up a flight that a saved wave holds, with the strike's values.
    void takeUp(const SavedWave::FlyingStrike& flight, const ValueDictionary& values);
    /// What a saved wave holds of the flight; the strike adds its own part.
    SavedWave::FlyingStrike flight() const;
    /// Without a speed it is a launcher that stays where it entered.
    bool isMoving() const { return speed_ > 0; }
    /// How far it flies in a fixed step.
    float stride() const;

    /// Flies until the target is within that distance, or behind.
    Routine approach(float distanceToTarget);
    /// Also counts the seconds left, so that a saved flight can take up the wait where it stood.
    Routine flyFor(float seconds);
    /// The rest of the wait that a saved flight was in.
    Routine flyOn() { return flyFor(secondsLeft_); }
    /// Ends when it has left the map and its trails have faded.
    Routine flyOut();

    /// One fixed step.
    void MoveBomber(Vec2 targetPos);
    /// Tells the seconds that the trails need to fade.
    float StopAllParticle();

    void onFrame() override;

private:
    void setCourse(Vec2 target, Vec2 exit, const ValueDictionary& values);
    void show(bool isShown);
    Routine flyUntilNear(Vec2 point, float gap);

    Vec2 target_{0};
    Vec2 exit_{0};
    float speed_ = 0;
    float secondsLeft_ = 0;
    Vec2 shadowVector{0};
};

}  // namespace ember
