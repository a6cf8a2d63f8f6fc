#pragma once

#include "engine/scene/object.h"
#include "level/enemies/unit_enemy.h"

namespace ember {

/// Something on the map that a beam ends at or a missile follows. It tests false once the object is gone, and for an
/// enemy as soon as that has returned to its pool.
class TrackedObject {
public:
    TrackedObject() = default;
    TrackedObject(Object& object) : object_(object) {}
    TrackedObject(UnitEnemy& enemy) : enemy_(enemy) {}

    explicit operator bool() const { return object_ || enemy_; }
    /// Where it is shown. Throws when it is gone.
    Vec2 position() const { return (object_ ? *object_ : enemy_->object()).position(); }
    /// Where the battle has it: an enemy's logical place, which its sprite follows a frame behind. Throws when it is
    /// gone.
    Vec2 battlePosition() const { return object_ ? object_->position() : enemy_->VirtualPosition; }

private:
    Ref<Object> object_;
    EnemyRef enemy_;
};

}  // namespace ember
