/*
 * Runs one small state machine per layer, all steered by the same named parameters. Each frame
 * first lets every layer take at most one transition, then advances the clip of its current state.
 * Slides, one-shots and loops are ready-made layers built from these same parts.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/game_time.h"

namespace ember {
namespace {

std::size_t indexOf(const AnimatorLayer& layer, const std::string& state) {
    const auto found = std::ranges::find(layer.states, state, &AnimatorLayer::State::name);
    if (found == layer.states.end()) throw std::invalid_argument("An animator has no state \"" + state + "\"");
    return static_cast<std::size_t>(found - layer.states.begin());
}

}  // namespace

void Animator::addLayer(AnimatorLayer layer) {
    if (layer.states.empty()) throw std::invalid_argument("An animator's layer has no states");
    // Unknown state names are refused here, so a bad transition fails when it is added and not
    // when it is first taken. An empty `from` stands for any state.
    for (const auto& transition : layer.transitions) {
        if (!transition.from.empty()) indexOf(layer, transition.from);
        indexOf(layer, transition.to);
    }
    layers_.push_back({std::move(layer)});
}

void Animator::addSlide(Slide slide) {
    const std::string hiding = slide.parameter + " off";
    const std::string showing = slide.parameter + " on";
    const auto hide = [pose = slide.pose](float progress) { pose(easeInOut(1 - progress)); };
    const auto show = [pose = slide.pose](float progress) { pose(easeInOut(progress)); };
    // Hiding plays the pose backwards, so turning around midway must mirror the progress: showing
    // at 0.3 becomes hiding at 0.7, which poses at 1 - 0.7 = 0.3, the same place.
    addLayer(
        {.states = {{hiding, {slide.duration, hide, false, {{1, slide.onHidden}}}},
                    {showing, {slide.duration, show, false, {{1, slide.onShown}}}}},
         .transitions = {{.from = hiding, .to = showing, .parameter = slide.parameter, .value = 1, .reverses = true},
                         {.from = showing, .to = hiding, .parameter = slide.parameter, .value = 0, .reverses = true}}});

    RunningLayer& layer = layers_.back();
    layer.state = indexOf(layer.machine, getBool(slide.parameter) ? showing : hiding);
    // The slide starts at rest in the state its parameter asks for. A finished playhead calls no
    // events, so the pose has to be set by hand.
    layer.playhead = {.progress = 1, .finished = true};
    layer.current().clip.pose(1);
}

void Animator::addOneShot(std::string trigger, AnimationClip clip) {
    // The first transition has no `from`, so the trigger restarts the clip even while it plays.
    // The second has no parameter and waits for the clip to finish.
    addLayer({.states = {{trigger + " awaited"}, {trigger, std::move(clip)}},
              .transitions = {{.to = trigger, .parameter = trigger}, {.from = trigger, .to = trigger + " awaited"}}});
}

void Animator::addLoop(AnimationClip clip) {
    clip.loop = true;
    addLayer({.states = {{"loop", std::move(clip)}}});
}

int Animator::getInteger(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    // A parameter never set reads as 0 and is not created by asking.
    return found == parameters_.end() ? 0 : found->value;
}

void Animator::setTrigger(std::string_view name) {
    Parameter& trigger = parameter(name);
    trigger.value = 1;
    trigger.isTrigger = true;
}

bool Animator::isInState(std::string_view name) const {
    return std::ranges::any_of(layers_, [&](const RunningLayer& layer) { return layer.current().name == name; });
}

void Animator::skipToEnd() {
    // Parameters set just before must take effect first, or the wrong state would be ended.
    takeTransitions();
    for (RunningLayer& layer : layers_) {
        const AnimationClip& clip = layer.current().clip;
        // A step of the whole duration reaches the end from any progress and calls the events
        // still ahead. A loop has no end to skip to.
        if (!clip.loop) layer.playhead.advance(clip, clip.duration);
    }
}

void Animator::onAnimate() {
    takeTransitions();
    const float seconds = speed * (realTime ? gameTime().realDelta() : gameTime().delta());
    for (RunningLayer& layer : layers_) layer.playhead.advance(layer.current().clip, seconds);
}

Animator::Parameter& Animator::parameter(std::string_view name) {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found != parameters_.end() ? *found : parameters_.emplace_back(Parameter{std::string(name)});
}

void Animator::takeTransitions() {
    for (RunningLayer& layer : layers_) {
        const auto& transitions = layer.machine.transitions;
        // The first that applies wins, so the order of the list is the priority.
        const auto taken = std::ranges::find_if(transitions, [&](const auto& one) { return applies(one, layer); });
        if (taken == transitions.end()) continue;
        layer.state = indexOf(layer.machine, taken->to);
        layer.playhead = {.progress = taken->reverses ? 1 - layer.playhead.progress : 0};
    }
    // Triggers are cleared only after all layers have looked, so one can move several layers. One
    // that no layer used is cleared too.
    for (Parameter& parameter : parameters_)
        if (parameter.isTrigger) parameter.value = 0;
}

bool Animator::applies(const AnimatorLayer::Transition& transition, const RunningLayer& layer) const {
    if (!transition.from.empty() && transition.from != layer.current().name) return false;
    return transition.parameter.empty() ? layer.playhead.finished
                                        : getInteger(transition.parameter) == transition.value;
}

}  // namespace ember
