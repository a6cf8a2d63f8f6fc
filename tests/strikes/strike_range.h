#pragma once

#include <string>
#include <vector>

#include "strikes/strike_base.h"
#include "support/test_battle.h"

namespace ember {

/// A running battle with a strike table of its own, in which the player holds strikes and aims them through their
/// buttons. The road at y = 0 is where strikes may go; beyond 2 from it lies buildable ground, where they may not.
///
/// Each aimed kind reaches a charge level in 1 s, the next in 2.35 s, and drops its weapons on the mark, so that an
/// enemy there takes each hit whole. `changes` such as "STRIKE_MINE.Power=5" alter the table.
class StrikeRange : public TestBattle {
public:
    explicit StrikeRange(std::string_view changes = {}, const BattleSetup& base = {});

    /// A strike of that kind for free, as a restock gives it.
    StrikeBase& give(const std::string& name);
    /// The strikes of that kind that are held, oldest first.
    const std::vector<Ref<StrikeBase>>& stock(const std::string& name) const;
    /// Runs until the first strike held of that kind has reached that charge level.
    void charge(const std::string& name, int level);

    /// Presses the kind's button, drags the aim to that point of the map, and lets go.
    void aim(const std::string& name, Vec2 target);
    /// The same, and then runs long enough for any strike to have done all it does.
    void launch(const std::string& name, Vec2 target);
};

}  // namespace ember
