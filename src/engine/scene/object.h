#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

/// A named place in the scene that carries components and children. An object is its own transform.
///
/// Objects are made by `createObject`, `addChild` and `instantiate`, and belong to the world. A reference or pointer to
/// one is good until the end of the frame; to keep one longer, keep a `Ref<Object>`.
class Object final : public Referable {
public:
    std::string name;
    std::string tag;

    ~Object() override;

    /// Destroys the object with its children, at the end of the frame in which that much game time has passed.
    void destroy(float delay = 0);
    /// Lets this root object survive scene loads.
    void keepAcrossScenes() { persistent_ = true; }

    bool isActive() const { return active_; }
    bool isActiveInHierarchy() const { return activeInHierarchy_; }
    /// An inactive object and everything below it is neither updated nor drawn.
    void setActive(bool active);

    // Components.

    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), Component::hooksOf<T>);
        return added;
    }

    /// The first component that is a `T` (which may be an interface), or null.
    template <class T>
    T* find() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// Like `find`, for a component that must be there.
    template <class T>
    T& get() const {
        auto* match = find<T>();
        if (!match) throwMissing(typeid(T));
        return *match;
    }

    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> matches;
        collect(matches, false);
        return matches;
    }

    /// Every `T` on this object and below it, parents before their children.
    template <class T>
    std::vector<T*> findAllBelow() const {
        std::vector<T*> matches;
        collect(matches, true);
        return matches;
    }

    /// The nearest `T` on this object or above it, or null.
    template <class T>
    T* findAbove() const {
        auto* match = find<T>();
        return match || !parent_ ? match : parent_->findAbove<T>();
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    // Hierarchy.

    Object* parent() const { return parent_; }
    std::span<Object* const> children() const { return children_; }
    Object& addChild(std::string childName, Vec2 localPosition = {});
    /// The first object of that name below this one, at any depth, or null.
    Object* findChild(std::string_view childName) const;
    /// Makes this the last child of `parent`, or a root. It keeps either its place in the world or its local values.
    void setParent(Object* parent, bool keepWorldPlace = true);
    /// Moves the object among its siblings; in an interface, later siblings are drawn over earlier ones.
    void setSiblingIndex(std::size_t index);

    // Transform. The plain forms are for the plane: they read x and y and leave z as it is.

    Vec2 position() const { return position3(); }
    Vec3 position3() const { return parent_ ? parent_->placement().point(position_) : position_; }
    Vec2 localPosition() const { return position_; }
    Vec3 localPosition3() const { return position_; }
    void setPosition(Vec2 position) { setPosition3({position, position3().z}); }
    void setPosition3(Vec3 position) { position_ = parent_ ? parent_->placement().localPoint(position) : position; }
    void setLocalPosition(Vec2 position) { position_ = {position, position_.z}; }
    void setLocalPosition3(Vec3 position) { position_ = position; }

    /// The turn about the view axis, in [0, 360).
    float angle() const { return parent_ ? wrapAngle(parent_->angle() + angle_) : angle_; }
    float localAngle() const { return angle_; }
    void setAngle(float degrees) { setLocalAngle(parent_ ? degrees - parent_->angle() : degrees); }
    void setLocalAngle(float degrees);

    Quat rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }
    Quat localRotation() const { return rotation_; }
    void setRotation(Quat rotation);
    void setLocalRotation(Quat rotation);

    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale) { scale_ = scale; }
    void setLocalScale(float scale) { scale_ = Vec3(scale); }

    /// This object's space in its parent's, and in the world.
    Placement localPlacement() const;
    Placement placement() const { return parent_ ? parent_->placement() * localPlacement() : localPlacement(); }

private:
    friend class World;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    template <class T>
    void collect(std::vector<T*>& matches, bool withChildren) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        if (withChildren)
            for (const Object* child : children_) child->collect(matches, true);
    }

    void attach(std::unique_ptr<Component> component, unsigned hooks);
    void updateActivity();
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    Object* parent_ = nullptr;
    Vec3 position_{0};
    float angle_ = 0;
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool dying_ = false;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ember
