/*
 * Drives components through the phases of a frame: posted callbacks, start hooks and fixed steps,
 * frame hooks, then destruction and the change of scene. Components enter a list per hook when
 * they are enrolled, and a phase walks its list, skipping those that are not live or have not
 * started. Creation hooks wait until the innermost builder returns, while start hooks wait for the
 * next pass over the pending ones. Hooks may add components during a walk, so walks go by index.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/log.h"

namespace ember {
namespace {

/// A crowded battle outgrows the caches, so a component is fetched this many turns before its own.
constexpr std::size_t lookAhead = 8;

void prefetch(const Component* component) {
    constexpr int cacheLine = 64;
    for (int line = 0; line < 3; ++line)
        __builtin_prefetch(reinterpret_cast<const char*>(component) + line * cacheLine);
}

}  // namespace

Object& createObject(std::string name, Vec2 position) {
    Object& object = world().create(std::move(name));
    object.setLocalPosition(position);
    return object;
}

Object& instantiate(const Template& recipe, Vec2 position, float angle) {
    Object& root = createObject(recipe.name, position);
    root.setLocalAngle(angle);
    world().build(recipe, root);
    return root;
}

Object& instantiate(const Template& recipe, Object& parent) {
    Object& root = parent.addChild(recipe.name);
    world().build(recipe, root);
    return root;
}

World::~World() {
    // Left to the members, the objects would outlive the scheduler and the hook lists, since
    // members are destroyed in the reverse of their declared order.
    clear();
}

Object& World::create(std::string name) {
    return *objects_.emplace_back(new Object(std::move(name)));
}

void World::enrol(Component& component) {
    // Outside any builder a component gets a builder of its own, which enrols it again with the
    // list set, so its creation hook runs before this returns.
    if (!uncreated_) return build([&] { enrol(component); });

    uncreated_->push_back(&component);
    // Without a start hook it counts as started at once, since `run` passes over what has not
    // started.
    component.started_ = !component.has(Component::Start);
    for (std::uint8_t hook = 0; hook < Component::hookCount; ++hook)
        if (component.has(Component::Hook{hook}))
            (hook == Component::FixedStep ? steppersOf(component) : hooked_[hook]).push_back(&component);
}

void World::stepAsNew(Component& component) {
    if (!component.has(Component::FixedStep)) return;
    auto& steppers = steppersOf(component);
    const auto place = std::ranges::find(steppers, &component);
    if (place == steppers.end()) return;
    // A gap, not an erasure: the list may be in the middle of a round. The gaps close with the frame's end.
    *place = nullptr;
    // In a list A, B, C, renewing B gives A, gap, C, B. A round already under way took its count
    // of 3 at the start, so it stops at C.
    steppers.push_back(&component);
    hasStepGaps_ = true;
}

std::vector<Component*>& World::steppersOf(const Component& component) {
    switch (component.stepRank()) {
        case Component::StepRank::First: return firstSteppers_;
        case Component::StepRank::Last: return lastSteppers_;
        default: return hooked_[Component::FixedStep];
    }
}

void World::build(const std::function<void()>& builder) {
    std::vector<Component*> added;
    // Builders nest: each collects into its own list, and the outer one's is put back on return or
    // throw.
    auto* const outer = std::exchange(uncreated_, &added);
    try {
        builder();
    } catch (...) {
        uncreated_ = outer;
        throw;
    }

    // The hooks run outside any builder: what they add is created at once.
    uncreated_ = nullptr;
    for (Component* component : added) {
        component->guarded([&] { component->onCreate(); });
        component->created_ = true;
        component->updateLiveness();
    }
    uncreated_ = outer;
}

void World::build(const Template& recipe, Object& root) {
    try {
        if (!recipe) throw std::logic_error("A missing template was instantiated");
        build([&] { recipe.build(root); });
    } catch (...) {
        // The root exists already when the recipe fails or is missing, so it is destroyed before
        // the error goes on to the caller.
        root.destroy();
        throw;
    }
}

Object* World::findByTag(std::string_view tag) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy_ && object->tag == tag) return object.get();
    return nullptr;
}

Object* World::findByName(std::string_view name) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy_ && object->name == name) return object.get();
    return nullptr;
}

std::vector<Object*> World::findAllByTag(std::string_view tag) const {
    std::vector<Object*> matches;
    for (const auto& object : objects_)
        if (object->activeInHierarchy_ && object->tag == tag) matches.push_back(object.get());
    return matches;
}

void World::post(std::function<void()> callback) {
    posted_.push_back(std::move(callback));
}

void World::quit(int exitCode, std::string message) {
    // A success can still be replaced, a failure cannot: codes 0, 3, 4 in turn leave 3 with its
    // message.
    if (!exit_ || exit_->code == 0) exit_ = {exitCode, std::move(message)};
}

void World::beginFrame(float realSeconds) {
    time_.beginFrame(realSeconds);
    // Taking the whole list first means that what a callback posts waits for the next frame and
    // cannot disturb this loop.
    for (const auto& callback : std::exchange(posted_, {})) {
        try {
            callback();
        } catch (const std::exception& error) {
            logError("A service callback failed: {}", error.what());
        }
    }
}

void World::runFixedSteps() {
    runPendingStarts();
    while (time_.leaveFixedStep()) {
        callBetweenSteps(Between::BeforeStep);
        if (!time_.nextFixedStep()) break;
        if (stepWatcher_) stepWatcher_();
        run<&Component::onFixedStep>(firstSteppers_);
        run<&Component::onFixedStep>(Component::FixedStep);
        run<&Component::onFixedStep>(lastSteppers_);
        scheduler_.resumeDue(Scheduler::Phase::FixedStep);
        runPendingStarts();
        callBetweenSteps(Between::AfterStep);
    }
}

void World::callBetweenSteps(Between where) {
    Component* owner = betweenSteps_.owner.get();
    // An owner that still exists but is not live is passed over, and its action stays registered
    // for later.
    if (!owner || !owner->isLive()) return;
    owner->guarded([&] { betweenSteps_.action(where); });
    runPendingStarts();
}

void World::update() {
    runFixedSteps();
    run<&Component::onFrame>(Component::Frame);
    scheduler_.resumeDue(Scheduler::Phase::Frame);
    runPendingStarts();
    run<&Component::onAnimate>(Component::Animate);
    run<&Component::onLateFrame>(Component::LateFrame);
}

void World::runDrawHooks() {
    run<&Component::onDraw>(Component::Draw);
}

void World::endFrame() {
    scheduler_.resumeDue(Scheduler::Phase::EndOfFrame);
    if (std::exchange(hasStepGaps_, false))
        for (auto* steppers : {&firstSteppers_, &hooked_[Component::FixedStep], &lastSteppers_})
            std::erase(*steppers, nullptr);
    destroyDoomed();
    // Comes after destruction, so that routines whose owners were destroyed just now are freed in
    // the same frame.
    scheduler_.sweep();
    advanceBackgroundLoad();
    if (nextScene_) changeScene();
}

template <void (Component::*Call)()>
void World::run(Component::Hook hook) {
    run<Call>(hooked_[hook]);
}

template <void (Component::*Call)()>
void World::run(const std::vector<Component*>& components) {
    // By index and to the count at the start: what the hooks create joins in at the next round.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        // With 20 components, turn 0 fetches number 8, and the last eight turns fetch nothing.
        if (i + lookAhead < count && components[i + lookAhead]) prefetch(components[i + lookAhead]);
        if (!components[i]) continue;
        Component& component = *components[i];
        if (component.live_ && component.started_) component.guarded([&] { (component.*Call)(); });
    }
}

void World::runPendingStarts() {
    auto& unstarted = hooked_[Component::Start];
    // Cleared before the pass, so that a request made during it brings another pass.
    while (std::exchange(startsPending_, false)) {
        // By index: a start hook may create objects, whose start hooks run in this round too.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < unstarted.size(); ++i) {
            Component& component = *unstarted[i];
            // One that is not live keeps `started_` false and stays listed; a live one is marked
            // before its hook, so it cannot start twice.
            if (component.live_ && !std::exchange(component.started_, true))
                component.guarded([&] { component.onStart(); });
        }
        std::erase_if(unstarted, [](const Component* component) { return component->started_; });
    }
}

template <class Action>
void World::forEachLiveComponent(Action action) {
    // Gathered first, because a hook may add objects or components and so upset the loops over
    // them.
    std::vector<Component*> live;
    for (const auto& object : objects_)
        for (const auto& component : object->components_)
            if (component->live_) live.push_back(component.get());
    for (Component* component : live) component->guarded([&] { action(*component); });
}

void World::notifyPause(bool paused) {
    forEachLiveComponent([&](Component& component) { component.onApplicationPause(paused); });
}

void World::notifyQuit() {
    forEachLiveComponent([](Component& component) { component.onApplicationQuit(); });
}

}  // namespace ember
