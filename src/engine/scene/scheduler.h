#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace ember {

class Component;

/// Keeps the started routines and resumes them, always in the order in which they were started.
class Scheduler : public Current<Scheduler> {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    /// Runs the routine up to its first wait.
    RoutineHandle start(Component& owner, Routine routine);
    void stopAllOf(const Component& owner);

    void resumeDue(Phase phase);
    /// Frees the routines that have ended or lost their owner. Never called from inside one.
    void sweep();

private:
    friend class RoutineHandle;
    friend struct Wait;

    struct Task {
        std::uint64_t id;
        Ref<Component> owner;
        Routine routine;
        /// The innermost of the routines that await one another.
        std::coroutine_handle<> waiting;
        Wait::For waitsFor = Wait::For::Frame;
        std::uint64_t waitingSince = 0;
        double dueAt = 0;
        bool ended = false;

        bool isLive() const { return !ended && owner; }
    };

    Task* find(std::uint64_t id);
    void suspend(Wait wait, std::coroutine_handle<> waiting);
    void resume(Task& task);
    bool isDue(const Task& task, Phase phase) const;
    std::uint64_t roundsOf(Phase phase) const;

    std::vector<std::unique_ptr<Task>> tasks_;
    Task* running_ = nullptr;
    std::uint64_t lastId_ = 0;
    std::uint64_t frameEnds_ = 0;
};

}  // namespace ember
