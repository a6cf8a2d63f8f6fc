/*
 * Folds a component's flags and its object's activity into one live state, with a hook called only
 * when that changes, and leaves destruction and routines to the world and the scheduler.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace ember {

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) updateLiveness();
}

void Component::destroyComponent() {
    world().doomedComponents_.emplace_back(this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    return Scheduler::current().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    Scheduler::current().stopAllOf(*this);
}

void Component::updateLiveness() {
    const bool live = created_ && enabled_ && !dying_ && object_->isActiveInHierarchy();
    if (live == live_) return;
    // Stored before the hook runs, so that an `onEnable` that disables its own component comes
    // back here and finds a change.
    live_ = live;
    if (live && !started_) world().startsPending_ = true;
    guarded([&] { live ? onEnable() : onDisable(); });
}

void Component::report(const std::exception& error) const {
    logError("{}: {}", object_->name, error.what());
}

}  // namespace ember
