#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace ember {

/// A procedure that spans frames: a coroutine that a component starts with `startRoutine`, or that another routine
/// awaits. It ends with the component that started it. Pass parameters by value, and never make a capturing lambda one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::coroutine_handle<> awaiting = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToAwaiting : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().awaiting; }
        };

        /// Frames are recycled, so that awaiting a routine in a steady battle allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToAwaiting final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(std::coroutine_handle<> awaiting) {
        frame_.promise().awaiting = awaiting;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Names a started routine. It may outlive the routine; a default one names none.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    /// The routine is not resumed again.
    void stop() const;
    /// Routines are resumed in the order in which they were started, which this tells; a default one comes first.
    bool startedBefore(const RoutineHandle& other) const { return id_ < other.id_; }

private:
    friend class Scheduler;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

/// What a routine can wait for. Every wait really suspends, even one of no seconds.
struct [[nodiscard]] Wait {
    enum class For { Frame, EndOfFrame, FixedStep, GameSeconds, RealSeconds };

    For what = For::Frame;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

inline Wait nextFrame() {
    return {Wait::For::Frame};
}
inline Wait endOfFrame() {
    return {Wait::For::EndOfFrame};
}
inline Wait nextFixedStep() {
    return {Wait::For::FixedStep};
}
inline Wait gameSeconds(float seconds) {
    return {Wait::For::GameSeconds, seconds};
}
inline Wait realSeconds(float seconds) {
    return {Wait::For::RealSeconds, seconds};
}

/// Goes on at once when the condition holds, and otherwise tests it again every frame.
template <class Condition>
Routine until(Condition condition) {
    while (!condition()) co_await nextFrame();
}

}  // namespace ember
