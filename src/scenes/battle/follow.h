#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace ember {

/// Keeps a piece of a scene in step with the game: calls `update` late in every frame in which the object is active.
inline void follow(Object& object, std::function<void()> update) {
    struct Follower : Component {
        std::function<void()> update;
        void onLateFrame() override { update(); }
    };
    object.add<Follower>().update = std::move(update);
}

}  // namespace ember
