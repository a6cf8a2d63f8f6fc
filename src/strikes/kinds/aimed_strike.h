#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "engine/scene/game_time.h"
#include "engine/scene/template.h"
#include "level/saves/launch_order.h"
#include "level/saves/saved_wave.h"
#include "strikes/strike_base.h"

namespace ember {

class StrikeWeapon;

/// A strike that the player drags from its button onto the map. It is launched at most once; a release where it may
/// not go leaves it in the stock. The kinds add what the aim looks like and what the launch does.
class AimedStrike : public StrikeBase {
public:
    /// The aiming mark, below the strike's own object, which follows the pointer.
    Ref<Object> RadarObject;
    /// What the strike drops, if it drops anything.
    Template WeaponTemplate;

    void onStart() final { prepare(); }
    void ButtonClick_Down() final;

    // A saved wave holds what is still in the air, and a loaded level takes it up. A strike made for that is never
    // in the stock.

    /// What of the strike is still over the map; nothing before its launch, and nothing once its part is over. By
    /// default, how far it has come in releasing its weapons in turn.
    virtual std::optional<SavedWave::FlyingStrike> flight() const;
    /// Goes on with a flight as it stood; a kind that has none is over at once.
    virtual void takeUpFlight(const SavedWave::FlyingStrike& /*flight*/) { retire(); }
    /// Drops the weapon again as it stood, and is over. The weapon, unless the kind drops none.
    StrikeWeapon* takeUpWeapon(const SavedWave::DroppedWeapon& saved);
    /// The values that it and what it drops have when launched at that charge.
    const ValueDictionary& valuesAt(int chargeLevel);
    /// The routine of its launch or of its flight taken up, and the hold on it of a level that takes it up.
    LaunchedRoutines& launchedRoutines() { return launched_; }
    const LaunchedRoutines& launchedRoutines() const { return launched_; }

protected:
    // What the kinds add.

    /// Once, when the values have been read.
    virtual void setUp() = 0;
    virtual void beginAim() = 0;
    /// Every frame of the aim. Tells whether the strike may be released there.
    virtual bool isValidAim(Vec2 target);
    virtual void showAim(Vec2 target, Color color) = 0;
    virtual void endAim(bool isLaunching) = 0;
    /// Logs and launches what the player has aimed.
    virtual void release(Vec2 target);
    /// The time between two weapons.
    virtual Routine waitInterval();

    // What they share.

    float value(ValueKey key) const { return Dictionary_CurrentValue[key]; }
    /// Above `strength` 0, sets those of the values that the strike has: `multiplied` to that many times their default,
    /// and for each unit of strength beyond the first `widened` a tenth and `counted` one higher.
    void scaleValues(float strength, std::initializer_list<ValueKey> multiplied, ValueKey widened,
                     std::initializer_list<ValueKey> counted = {});

    /// False when it has been launched before.
    bool takeLaunch();
    /// Starts the routine of the launch, or of a flight taken up.
    void startFlight(Routine routine) { launched_.start(*this, std::move(routine)); }
    /// Calls `releaseOne` with 0, 1 and so on for "MaxBomb" weapons, and waits an interval after each. Taken up from a
    /// saved wave, it goes on with the wait in which it stood.
    template <class Release>
    Routine releaseInTurn(Release releaseOne) {
        isReleasing_ = true;
        if (released_ > 0) co_await waitOutInterval();
        while (static_cast<float>(released_) < value(key::MaxBomb)) {
            releaseOne(released_++);
            intervalLeft_ = std::max(value(key::TimeIntervalInCycle), GameTime::fixedStep);
            co_await waitOutInterval();
        }
        isReleasing_ = false;
    }
    /// Charges the strike as a flight that a saved wave holds, with as many released as it had.
    void takeUpRelease(const SavedWave::FlyingStrike& flight);
    /// Where it was launched.
    Vec2 launchTarget_{0};
    /// A weapon that lies at `point` with a copy of the current values, and starts before the next step.
    StrikeWeapon& createWeapon(const Template& recipe, Vec2 point, float angle = 0) const;
    /// What it drops.
    virtual const Template& weaponTemplate() const { return WeaponTemplate; }
    /// Takes in a weapon that it has dropped again.
    virtual void adopt(StrikeWeapon& /*weapon*/) {}
    /// Sets the values for a flight that a loaded level takes up, and counts the strike as launched.
    void chargeAs(int level);
    /// The way from the target to the weapon of that index, from 1, on a ring of "MaxBomb" places.
    Vec2 ringDirection(int index) const;
    /// Only while the strikes' switch asks for it.
    static void reseed(Vec2 point);

    /// Takes at least one step, also for no seconds.
    static Routine wait(float seconds);
    void retire();

private:
    /// A replay may launch a strike that was bought in the same tick, and so has not started yet.
    void prepare();
    Routine RoutineButtonClick();

    Routine waitOutInterval();

    bool isAimed_ = false;
    bool isLaunched_ = false;
    LaunchedRoutines launched_;
    /// How far `releaseInTurn` has come.
    bool isReleasing_ = false;
    int released_ = 0;
    float intervalLeft_ = 0;
};

}  // namespace ember
