#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace ember {

/// The routines of something that a strike has in the air. Routines resume in the order in which they were started, and
/// so, where two draw from the shared generator in one step, that order is part of the game: a level loaded from a save
/// holds them back, and starts them again in the order of the launches that the save tells.
class LaunchedRoutines {
public:
    /// Whether it has started any: a launch in the game, or one taken up and let go.
    bool isLaunched() const { return first_.has_value(); }
    /// The first of them, which stands for all in the order of the launches.
    const RoutineHandle& first() const { return *first_; }

    /// From now on, those started are kept until `letGo`.
    void hold() { isHeld_ = true; }
    /// Runs it up to its first wait, or keeps it while held.
    void start(Component& owner, Routine routine) {
        if (isHeld_)
            held_.push_back(std::move(routine));
        else
            keep(owner.startRoutine(std::move(routine)));
    }
    /// Starts those held, in the order in which they came.
    void letGo(Component& owner) {
        isHeld_ = false;
        for (Routine& routine : std::exchange(held_, {})) keep(owner.startRoutine(std::move(routine)));
    }

private:
    void keep(RoutineHandle handle) {
        if (!first_) first_ = handle;
    }

    bool isHeld_ = false;
    std::vector<Routine> held_;
    std::optional<RoutineHandle> first_;
};

}  // namespace ember
