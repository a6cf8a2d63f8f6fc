#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation.h"

namespace ember {

/// A state machine that plays one clip at a time. It begins in its first state.
struct AnimatorLayer {
    struct State {
        std::string name;
        AnimationClip clip;
    };

    struct Transition {
        /// Empty for any state, `to` included.
        std::string from;
        std::string to;
        /// Taken while this parameter has this value; a true bool and a set trigger are 1. With no parameter it is
        /// taken when the clip has finished.
        std::string parameter;
        int value = 1;
        /// The new clip is the old one backwards, and takes over at the same pose.
        bool reverses = false;
    };

    std::vector<State> states;
    /// The first that applies is taken, at most one a frame.
    std::vector<Transition> transitions;
};

/// Something that a bool shows and hides, such as a panel. It can turn back half-way.
struct Slide {
    std::string parameter;
    float duration = 0.25f;
    /// From 0, hidden, to 1, shown; already eased.
    std::function<void(float shown)> pose;
    /// Called on arriving at either end. Both may be empty.
    std::function<void()> onShown;
    std::function<void()> onHidden;
};

/// Plays clips on independent layers, steered by named parameters. A parameter that was never set is 0 or false.
class Animator : public Component {
public:
    /// Goes on while game time stands still.
    bool realTime = false;
    float speed = 1;

    /// Throws when a transition names a state that the layer does not have.
    void addLayer(AnimatorLayer layer);
    /// A layer that is at once posed at the end where its bool is now.
    void addSlide(Slide slide);
    /// A layer that plays the clip from its beginning whenever the trigger is set.
    void addOneShot(std::string trigger, AnimationClip clip);
    /// A layer that plays the clip for ever.
    void addLoop(AnimationClip clip);

    void setBool(std::string_view name, bool value) { setInteger(name, value); }
    bool getBool(std::string_view name) const { return getInteger(name) != 0; }
    void setInteger(std::string_view name, int value) { parameter(name).value = value; }
    int getInteger(std::string_view name) const;
    /// Every layer sees a trigger once, in the next frame that is animated.
    void setTrigger(std::string_view name);

    /// Whether it is running, so that parameters take effect.
    bool isInitialized() const { return isLive(); }
    bool isInState(std::string_view name) const;
    /// Follows the parameters and jumps to the end of every clip that has one.
    void skipToEnd();

    void onAnimate() override;

private:
    struct Parameter {
        std::string name;
        int value = 0;
        bool isTrigger = false;
    };

    struct RunningLayer {
        AnimatorLayer machine;
        std::size_t state = 0;
        Playhead playhead;

        const AnimatorLayer::State& current() const { return machine.states[state]; }
    };

    Parameter& parameter(std::string_view name);
    void takeTransitions();
    bool applies(const AnimatorLayer::Transition& transition, const RunningLayer& layer) const;

    std::vector<Parameter> parameters_;
    std::vector<RunningLayer> layers_;
};

}  // namespace ember
