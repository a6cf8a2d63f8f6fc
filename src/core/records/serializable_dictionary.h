#pragma once

#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"

namespace ember {

/// A map in the order of insertion that is stored as XML: a "Dictionary" element of "item"s, each a "key" and a
/// "value".
template <class Key, class Value>
using SerializableDictionary = OrderedMap<Key, Value>;

using TextDictionary = SerializableDictionary<std::string, std::string>;

// These exist for the dictionaries that are stored whole: `TextDictionary`, `LevelProgress`, `UpgradeStatus` and
// `AdvertWindows`. Both throw when they fail.

template <class Dictionary>
std::string serialize(const Dictionary& dictionary);

template <class Dictionary>
Dictionary deserialize(std::string_view text);

}  // namespace ember
