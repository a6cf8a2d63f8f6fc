#pragma once

#include <concepts>
#include <cstdint>
#include <exception>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace ember {

class Object;

/// One behaviour or look of an object, made by `Object::add`. It overrides the hooks it needs and pays for no other.
///
/// Within each phase of a frame, components are called in the order of their creation. An exception ends the hook or
/// routine that it leaves and is logged; the game goes on.
class Component : public Referable {
public:
    /// Not yet available in the constructor.
    Object& object() const { return *object_; }

    bool isEnabled() const { return enabled_; }
    /// A disabled component gets no recurring hooks, draws nothing and takes no pointer. Its routines go on.
    void setEnabled(bool enabled);
    /// Enabled, and on an object that is active along with all its ancestors.
    bool isLive() const { return live_; }

    /// Removes this component from its object at the end of the frame.
    void destroyComponent();

    /// Runs the routine up to its first wait, and from then on whenever it is due, until this component is destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// Once, when the scene or template that holds this component has been built; also on an inactive object.
    virtual void onCreate() {}
    /// Whenever the component turns live, the first time right after `onCreate`.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the first fixed step or frame in which the component is live.
    virtual void onStart() {}
    virtual void onFixedStep() {}
    /// Where its fixed-step hook runs among the others', whatever order the objects were made in: first, for what the
    /// others look at as it stands after the step; last, for what acts on what the others have left. Those of one rank
    /// run in the order they were made. Asked once, when the component is added.
    enum class StepRank : std::uint8_t { First, Among, Last };
    virtual StepRank stepRank() const { return StepRank::Among; }
    virtual void onFrame() {}
    /// Every frame after the routines: where animators and particles advance.
    virtual void onAnimate() {}
    virtual void onLateFrame() {}
    /// Whenever a frame is drawn, which a headless game may never do: for immediate labels and lines only.
    virtual void onDraw() {}
    /// The window was lost (true) or regained (false).
    virtual void onApplicationPause(bool /*paused*/) {}
    /// The program is about to end, also by the window being closed.
    virtual void onApplicationQuit() {}
    virtual void onReparented(bool /*keptWorldPlace*/) {}
    /// Everything that is destroyed together is still there during this hook.
    virtual void onDestroy() {}

    /// Calls `action` on this component's behalf, logging an exception with the object's name.
    template <class Action>
    void guarded(Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            report(error);
        }
    }

private:
    friend class Object;
    friend class World;

    /// The hooks for which the world keeps a list.
    enum Hook : std::uint8_t { FixedStep, Frame, Animate, LateFrame, Draw, Start, hookCount };

    // A class overrides a hook when naming it no longer gives `Component`'s own member.
#define EMBER_OVERRIDES(hook)                                \
    !requires {                                              \
        { &T::hook } -> std::same_as<void (Component::*)()>; \
    }
    template <class T>
    static constexpr unsigned hooksOf = EMBER_OVERRIDES(onFixedStep) << FixedStep | EMBER_OVERRIDES(onFrame) << Frame |
                                        EMBER_OVERRIDES(onAnimate) << Animate |
                                        EMBER_OVERRIDES(onLateFrame) << LateFrame | EMBER_OVERRIDES(onDraw) << Draw |
                                        EMBER_OVERRIDES(onStart) << Start;
#undef EMBER_OVERRIDES

    bool has(Hook hook) const {
        return hooks_ >> hook & 1;
    }
    void updateLiveness();
    void report(const std::exception& error) const;

    Object* object_ = nullptr;
    std::uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
};

}  // namespace ember
