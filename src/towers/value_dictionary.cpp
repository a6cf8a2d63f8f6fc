/*
 * Turns characteristic names into small ids, and writes values into the dictionary's fixed arrays.
 */
#include "towers/value_dictionary.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/base/ordered_map.h"

namespace ember {
namespace {

/// A deque, so that a name stays where it is while others are added.
std::deque<std::string>& internedNames() {
    // Created on first use, so it is ready for keys built during static initialization.
    static std::deque<std::string> names;
    return names;
}

}  // namespace

ValueKey::ValueKey(std::string_view name) {
    auto& names = internedNames();
    // For an unknown name this equals the size, the very index it gets when appended.
    id_ = static_cast<std::uint16_t>(std::ranges::find(names, name) - names.begin());
    if (id_ == names.size()) names.emplace_back(name);
}

std::string_view ValueKey::name() const {
    return internedNames()[id_];
}

void ValueDictionary::set(ValueKey key, float value) {
    const std::size_t index = indexOf(key);
    // Replacing still works when all 48 places are taken.
    if (index == capacity) throw std::length_error("There is no room for the value " + describeKey(key.name()));
    ids_[index] = key.id_;
    values_[index] = value;
    size_ = std::max(size_, index + 1);
}

void ValueDictionary::throwMissing(ValueKey key) {
    throw std::out_of_range("There is no value " + describeKey(key.name()));
}

}  // namespace ember
