// Destruction has three stages. What is asked to go is doomed; at the end of a frame what is due is condemned along
// with everything below it; then all the condemned get their last hooks, and only after that is any of them freed.

#include <algorithm>

#include "engine/scene/world.h"

namespace ember {

void World::destroyDoomed() {
    // The last hooks may doom more.
    while (true) {
        std::erase_if(doomedObjects_, [&](const Doom& doom) {
            if (doom.object && doom.dueAt > time_.preciseNow()) return false;
            if (doom.object) condemn(*doom.object);
            return true;
        });
        for (const auto& component : doomedComponents_)
            if (component) condemn(*component);
        doomedComponents_.clear();

        if (condemnedObjects_.empty() && condemnedComponents_.empty()) return;
        buryCondemned();
    }
}

void World::clear() {
    while (!objects_.empty()) {
        for (const auto& object : objects_) condemn(*object);
        buryCondemned();
    }
}

void World::condemn(Object& object) {
    if (!std::exchange(object.dying_, true)) condemnedObjects_.push_back(&object);
    for (const auto& component : object.components_) condemn(*component);
    for (Object* child : object.children_) condemn(*child);
}

void World::condemn(Component& component) {
    if (!std::exchange(component.dying_, true)) condemnedComponents_.push_back(&component);
}

void World::buryCondemned() {
    for (std::size_t notified = 0; notified < condemnedComponents_.size();) {
        for (; notified < condemnedComponents_.size(); ++notified) {
            Component& component = *condemnedComponents_[notified];
            component.updateLiveness();
            if (component.created_) component.guarded([&] { component.onDestroy(); });
        }
        // What those hooks have added to a condemned object goes with it.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < condemnedObjects_.size(); ++i) condemn(*condemnedObjects_[i]);
    }

    for (Component* component : condemnedComponents_) component->expire();
    for (Object* object : condemnedObjects_) object->expire();
    scheduler_.sweep();

    // A gap that `stepAsNew` left goes too.
    const auto isDying = [](const auto& pointer) { return !pointer || pointer->dying_; };
    unsigned hooks = 0;
    for (const Component* component : condemnedComponents_) hooks |= component->hooks_;
    for (std::size_t hook = 0; hook < hooked_.size(); ++hook)
        if (hooks >> hook & 1) std::erase_if(hooked_[hook], isDying);
    if (hooks >> Component::FixedStep & 1)
        for (auto* steppers : {&firstSteppers_, &lastSteppers_}) std::erase_if(*steppers, isDying);

    for (Component* component : condemnedComponents_) {
        Object& owner = component->object();
        if (!owner.dying_) std::erase_if(owner.components_, [&](const auto& held) { return held.get() == component; });
    }
    for (Object* object : condemnedObjects_)
        if (object->parent_ && !object->parent_->dying_) std::erase(object->parent_->children_, object);
    if (!condemnedObjects_.empty()) std::erase_if(objects_, isDying);

    condemnedComponents_.clear();
    condemnedObjects_.clear();
}

}  // namespace ember
