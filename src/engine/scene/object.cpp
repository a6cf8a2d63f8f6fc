/*
 * Keeps the object tree consistent while hooks run in the midst of changes to it. Activity flows
 * down from parent to child and is stored in each object, whereas world placement is not stored
 * but worked out through the parents when asked for. Destruction is only queued with the world.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/world.h"

namespace ember {
namespace {

Vec3 scaleOf(const Placement& placement) {
    return {length(placement.x), length(placement.y), length(placement.z)};
}

}  // namespace

Object::~Object() = default;

void Object::destroy(float delay) {
    world().doomedObjects_.push_back({this, gameTime().preciseNow() + delay});
}

void Object::setActive(bool active) {
    active_ = active;
    updateActivity();
}

void Object::updateActivity() {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this object only through `activeInHierarchy_`, so if that stays the same,
    // the whole subtree does. It is stored before the loops because components and children read
    // it there.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // By index: the hooks may add components and children.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->updateLiveness();
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->updateActivity();
}

void Object::attach(std::unique_ptr<Component> component, unsigned hooks) {
    component->object_ = this;
    component->hooks_ = static_cast<std::uint8_t>(hooks);
    world().enrol(*components_.emplace_back(std::move(component)));
}

void Object::throwMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no component {}", name, type.name()));
}

Object& Object::addChild(std::string childName, Vec2 localPosition) {
    Object& child = createObject(std::move(childName), localPosition);
    child.setParent(this, false);
    return child;
}

// Depth first: a match deep below the first child is found before the second child itself is
// looked at.
Object* Object::findChild(std::string_view childName) const {
    for (Object* child : children_) {
        if (child->name == childName) return child;
        if (Object* match = child->findChild(childName)) return match;
    }
    return nullptr;
}

void Object::setParent(Object* parent, bool keepWorldPlace) {
    // A loop of parents would leave `placement` and `rotation` climbing without end.
    for (const Object* above = parent; above; above = above->parent_)
        if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot be put below itself", name));

    // Read while the old parent is still linked, since both are worked out through it.
    const Placement oldPlacement = placement();
    const Quat oldRotation = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (keepWorldPlace) {
        setPosition3(oldPlacement.origin);
        setRotation(oldRotation);
        // Corrects the local scale by the ratio of lengths. Moving an object of scale 2 from the
        // root to a parent of scale 3 gives an actual 6 for a wanted 2, so 2 becomes 2/3. An axis
        // of length 0 is left alone, as it cannot be divided by.
        const Vec3 wanted = scaleOf(oldPlacement);
        const Vec3 actual = scaleOf(placement());
        for (int axis = 0; axis < 3; ++axis)
            if (actual[axis] != 0) scale_[axis] *= wanted[axis] / actual[axis];
    }
    // By index: the hooks may add components.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->onReparented(keepWorldPlace);
    updateActivity();
}

void Object::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index is clamped after the object is taken out: among three siblings two remain, so 5
    // becomes 2, the end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Object::setLocalAngle(float degrees) {
    angle_ = wrapAngle(degrees);
    const float half = angle_ * (radiansPerDegree / 2);
    rotation_ = Quat(std::cos(half), 0, 0, std::sin(half));
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Object::setLocalRotation(Quat rotation) {
    rotation_ = rotation;
    // Both forms are kept in step, since `angle` reads the one and `rotation` the other.
    angle_ = toEuler(rotation).z;
}

Placement Object::localPlacement() const {
    // For a unit quaternion about z alone, the double-angle formulas replace the full matrix. At
    // 90 degrees, z and w are both about 0.707, which gives cosine 0 and sine 1.
    if (rotation_.x == 0 && rotation_.y == 0) [[likely]] {
        const float cosine = 1 - 2 * rotation_.z * rotation_.z;
        const float sine = 2 * rotation_.w * rotation_.z;
        return {Vec3(cosine, sine, 0) * scale_.x, Vec3(-sine, cosine, 0) * scale_.y, {0, 0, scale_.z}, position_};
    }
    const glm::mat3 axes = glm::mat3_cast(rotation_);
    return {axes[0] * scale_.x, axes[1] * scale_.y, axes[2] * scale_.z, position_};
}

}  // namespace ember
