/*
 * Hands each referable object a slot and remembers the slot's current generation, so that a
 * reference can tell whether its target still exists by comparing two numbers.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

namespace ember {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: static references may be tested until the process ends.
Slots& slots() {
    static auto* const slots = new Slots;
    return *slots;
}

}  // namespace

Referable::Referable() {
    auto& [generations, free] = slots();
    if (free.empty()) {
        free.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        // Growing the vector may move its storage, so the pointer that references read through is
        // renewed here.
        generations_ = generations.data();
    }
    slot_ = free.back();
    generation_ = generations[slot_];
    free.pop_back();
}

Referable::~Referable() {
    expire();
    slots().free.push_back(slot_);
}

void Referable::throwEmpty() {
    throw std::logic_error("An empty reference was used");
}

}  // namespace ember
