#pragma once

#include <fmt/core.h>
#include <tsl/ordered_map.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ember {

/// Lets a map with text keys be searched by any kind of text, without making a string.
struct TextHasher {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map that enumerates in the order of insertion. Enumerating gives constant pairs: change a value through
/// `lookUp`, `findIn` or an iterator's `value()`.
template <class Key, class Value>
using OrderedMap =
    tsl::ordered_map<Key, Value, std::conditional_t<std::is_same_v<Key, std::string>, TextHasher, std::hash<Key>>,
                     std::equal_to<>>;

template <class Key>
std::string describeKey(const Key& key) {
    if constexpr (std::is_enum_v<Key>)
        return std::to_string(static_cast<int>(key));
    else
        return fmt::format("\"{}\"", key);
}

/// The value under a key, or null.
template <class Map, class Key>
auto* findIn(Map& map, const Key& key) {
    auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry.value();
}

/// The value under a key that must be there; the error names the key.
template <class Map, class Key>
auto& lookUp(Map& map, const Key& key) {
    auto* value = findIn(map, key);
    if (!value) throw std::out_of_range("There is no entry " + describeKey(key));
    return *value;
}

/// Adds an entry under a key that must be new; the error names the key.
template <class Map>
// NOLINTNEXTLINE(performance-unnecessary-value-param): by value, so that a temporary moves in.
auto& insertNew(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    auto [entry, isNew] = map.try_emplace(key, std::move(value));
    if (!isNew) throw std::invalid_argument("There is already an entry " + describeKey(key));
    return entry.value();
}

}  // namespace ember
