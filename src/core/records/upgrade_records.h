#pragma once

#include <string>
#include <vector>

#include "core/records/serializable_dictionary.h"

// The permanent upgrades that stars buy.

namespace ember {

struct UpgradeDataOperation {
    float upgradeValue = 0;
    /// "add" or "multiply". Any other type, or none, changes nothing.
    std::string upgradeType;
};

struct UpgradeData {
    /// By the characteristic that they change.
    OrderedMap<std::string, UpgradeDataOperation> Dictionary_Data;
    /// The language key of its description, and the sprite of its icon.
    std::string descriptionId;
    std::string imagename;
};

/// The upgrades of one kind of tower or strike, by their `upgradeName`.
struct UpgradeTower {
    OrderedMap<std::string, UpgradeData> Dictionary_UpgradeData;
};

/// They count from 1.
inline std::string upgradeName(int number) {
    return "UPGRADE_" + std::to_string(number);
}

/// What the bought upgrades of one kind do to each characteristic, in order.
using UpgradeOperations = OrderedMap<std::string, std::vector<UpgradeDataOperation>>;

/// By kind and upgrade: "open" (bought), "close" (the next to buy) or "locked".
using UpgradeStatus = SerializableDictionary<std::string, TextDictionary>;

}  // namespace ember
