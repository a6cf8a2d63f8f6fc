#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ember {

/// Components whose objects lie inactive until they are needed again, the longest idle first.
template <class T>
class Pool {
public:
    void put(T& idle) {
        idle_.emplace_back(idle);
        idle.object().setActive(false);
    }

    /// An idle one, active again, upright and at that position; null when there is none.
    T* take(Vec2 position) {
        if (idle_.empty()) return nullptr;
        T& taken = *idle_.front();
        idle_.erase(idle_.begin());
        taken.object().setPosition(position);
        taken.object().setAngle(0);
        taken.object().setActive(true);
        world().stepAsNew(taken);
        return &taken;
    }

    std::size_t size() const { return idle_.size(); }
    bool empty() const { return idle_.empty(); }

private:
    std::vector<Ref<T>> idle_;
};

}  // namespace ember
