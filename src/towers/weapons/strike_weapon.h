#pragma once

#include <optional>

#include "level/saves/launch_order.h"
#include "level/saves/saved_wave.h"
#include "towers/weapons/weapon.h"

namespace ember {

/// What a strike drops. It has no tower and no pool: it begins in its start hook and is destroyed after its end.
class StrikeWeapon : public Weapon {
public:
    /// The strike that dropped it, and its charge then.
    std::string strikeName;
    int strikeCharge = 0;

    void onFrame() override;

    /// What a saved wave holds of it while it falls, lies or burns; nothing once it is over.
    std::optional<SavedWave::DroppedWeapon> state() const;
    /// Before its start: it begins as the saved one stood, not anew. Where the save tells the order of its routines
    /// among all in the air, they are held until let go.
    void takeUp(const SavedWave::DroppedWeapon& saved) {
        saved_ = saved;
        if (saved.launch) launched_.hold();
    }
    /// The routines of a kind that has any.
    LaunchedRoutines& launchedRoutines() { return launched_; }
    const LaunchedRoutines& launchedRoutines() const { return launched_; }

protected:
    /// What the kind adds to the state that a saved wave holds.
    virtual void addState(SavedWave::DroppedWeapon& /*saved*/) const {}
    /// The saved state to take up in its start hook; none for a weapon that begins anew.
    const std::optional<SavedWave::DroppedWeapon>& saved() const { return saved_; }
    /// Once `Init` is done: the flight as it stood in the save.
    void takeUpFlight();
    /// In its start hook.
    void startInTurn(Routine routine) { launched_.start(*this, std::move(routine)); }

    /// Every frame while it is under way.
    virtual void showFlight() {}
    /// In the frame after it has finished.
    virtual void end() { RemoveWeapon(true); }

    float value(ValueKey key) const { return Dictionary_CurrentValue[key]; }
    /// "Power" within "FireRadiusWeapon".
    void blastAt(Vec2 centre);
    /// Only while the weapons' switch asks for it.
    static void reseed(Vec2 point);

private:
    std::optional<SavedWave::DroppedWeapon> saved_;
    LaunchedRoutines launched_;
};

}  // namespace ember
