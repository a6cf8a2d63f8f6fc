#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"

namespace ember {

class Object;

/// A recipe for an object: its name, and the function that gives a fresh object its components and children.
/// A default one is a missing template and tests false.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Makes an object from a template. The creation hooks have run when it returns.
Object& instantiate(const Template& recipe, Vec2 position = {}, float angle = 0);
/// The same, as the last child of `parent` and at its origin.
Object& instantiate(const Template& recipe, Object& parent);

}  // namespace ember
