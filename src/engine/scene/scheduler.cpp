/*
 * Runs routines as a list of tasks, each with an owner and the handle to resume next. A task runs
 * until a wait suspends it; that wait finds the task through `running_` and stores what it waits
 * for. Each call for a phase resumes the tasks due in it, in list order, and ended ones stay in
 * the list until `sweep`.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/game_time.h"

namespace ember {
namespace {

Scheduler::Phase phaseOf(Wait::For what) {
    switch (what) {
        case Wait::For::FixedStep: return Scheduler::Phase::FixedStep;
        case Wait::For::EndOfFrame: return Scheduler::Phase::EndOfFrame;
        default: return Scheduler::Phase::Frame;
    }
}

double clockOf(Wait::For what) {
    return what == Wait::For::RealSeconds ? gameTime().preciseRealNow() : gameTime().preciseNow();
}

}  // namespace

bool RoutineHandle::isRunning() const {
    const auto* task = Scheduler::current().find(id_);
    return task && task->isLive();
}

void RoutineHandle::stop() const {
    if (auto* task = Scheduler::current().find(id_)) task->ended = true;
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    Scheduler::current().suspend(*this, waiting);
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    const std::coroutine_handle<> entry = routine.frame_;
    Task& task = *tasks_.emplace_back(new Task{++lastId_, owner, std::move(routine), entry});
    resume(task);
    return RoutineHandle(task.id);
}

void Scheduler::stopAllOf(const Component& owner) {
    for (const auto& task : tasks_)
        if (task->owner == &owner) task->ended = true;
}

void Scheduler::resumeDue(Phase phase) {
    // Counted before the round: a wait made earlier in the frame carries the old count, say 4, and
    // is due now at 5; one made during this round carries 5 and sits until 6.
    if (phase == Phase::EndOfFrame) ++frameEnds_;
    // By index: a resumed routine may start others, which wait for the next round.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        if (isDue(*tasks_[i], phase)) resume(*tasks_[i]);
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return !task->isLive(); });
}

Scheduler::Task* Scheduler::find(std::uint64_t id) {
    // Ids only grow and sweeping keeps the order, so the list stays sorted. Id 0 of a default
    // handle matches none, as the first task gets 1.
    const auto found = std::ranges::lower_bound(tasks_, id, {}, &Task::id);
    return found != tasks_.end() && (*found)->id == id ? found->get() : nullptr;
}

void Scheduler::suspend(Wait wait, std::coroutine_handle<> waiting) {
    running_->waiting = waiting;
    running_->waitsFor = wait.what;
    running_->waitingSince = roundsOf(phaseOf(wait.what));
    running_->dueAt = clockOf(wait.what) + wait.seconds;
}

void Scheduler::resume(Task& task) {
    // A routine may start another, so the outer task is put back afterwards for its own next wait.
    Task* const starter = std::exchange(running_, &task);
    task.waiting.resume();
    running_ = starter;

    if (!task.routine.frame_.done()) return;
    task.ended = true;
    // Rethrows what escaped the routine, inside the owner's guard.
    task.owner->guarded([&] { task.routine.await_resume(); });
}

bool Scheduler::isDue(const Task& task, Phase phase) const {
    if (phaseOf(task.waitsFor) != phase || task.waitingSince == roundsOf(phase) || !task.isLive()) return false;
    const bool isTimed = task.waitsFor == Wait::For::GameSeconds || task.waitsFor == Wait::For::RealSeconds;
    return !isTimed || clockOf(task.waitsFor) >= task.dueAt;
}

std::uint64_t Scheduler::roundsOf(Phase phase) const {
    switch (phase) {
        case Phase::FixedStep: return gameTime().stepCount();
        case Phase::Frame: return gameTime().frameCount();
        default: return frameEnds_;
    }
}

}  // namespace ember
