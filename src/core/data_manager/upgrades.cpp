/*
 * Loads the tower upgrades from XML and applies the bought ones to a tower's characteristics.
 * LoadUpgradeData must have filled the table before GetUpgradeDataList can find a tower in it.
 * That method gathers the operations of the open upgrades by characteristic, and
 * SetUpgradeDataValue then runs one characteristic's list over a base value.
 */
#include "core/data_manager.h"
#include "engine/format/parse.h"
#include "engine/format/xml.h"

namespace ember {
namespace {

UpgradeDataOperation readOperation(pugi::xml_node element) {
    const std::string text = textOf(element);
    const auto value = parsePlainDecimal(text);
    if (!value) throw std::invalid_argument(fmt::format("LoadUpgradeData() TryParse({}) is invalid", text));
    // A missing type attribute reads as an empty text, and SetUpgradeDataValue then leaves the
    // value unchanged.
    return {*value, element.attribute("type").value()};
}

UpgradeData readUpgrade(pugi::xml_node element) {
    UpgradeData upgrade{.descriptionId = element.attribute("descriptionid").value(),
                        .imagename = element.attribute("imagename").value()};
    for (const pugi::xml_node operation : childElements(element))
        insertNew(upgrade.Dictionary_Data, operation.name(), readOperation(operation));
    return upgrade;
}

}  // namespace

void DataManager::LoadUpgradeData() {
    const pugi::xml_document document = parseXml(xmlUpgradeData.text());
    OrderedMap<std::string, UpgradeTower> kinds;
    for (const pugi::xml_node item : elementsNamed(document, "item")) {
        UpgradeTower& kind = insertNew(kinds, requiredAttribute(item, "name"), {});
        for (const pugi::xml_node upgrade : elementsNamed(item, "upgrade"))
            insertNew(kind.Dictionary_UpgradeData, requiredAttribute(upgrade, "name"), readUpgrade(upgrade));
    }
    // The table is built aside and moved in at the end, so an exception while reading leaves the
    // previous one in place.
    Dictionary_UpgradeTower = std::move(kinds);
}

bool DataManager::GetUpgradeDataList(std::string_view towerName, UpgradeOperations& dictionary_UpgradeListValue) const {
    const UpgradeTower* kind = findIn(Dictionary_UpgradeTower, towerName);
    const TextDictionary* statuses = findIn(Dictionary_UpgradeStatus, towerName);
    if (!kind || !statuses) return false;

    for (int number = 1;; ++number) {
        const UpgradeData* upgrade = findIn(kind->Dictionary_UpgradeData, upgradeName(number));
        const std::string* upgradeStatus = findIn(*statuses, upgradeName(number));
        // Upgrades count from 1 up to the first that is absent or not open. With 1 and 2 open and
        // 3 closed, the operations of 1 and 2 are gathered. The result is true even if none is
        // open; false means the tower is unknown to one of the two tables.
        if (!upgrade || !upgradeStatus || *upgradeStatus != DataManagerDefine::STR_OPEN) return true;
        for (const auto& [characteristic, operation] : upgrade->Dictionary_Data)
            dictionary_UpgradeListValue[characteristic].push_back(operation);
    }
}

float DataManager::SetUpgradeDataValue(std::string_view characteristicName,
                                       const UpgradeOperations& dictionary_UpgradeListValue, float characteristic) {
    const auto* operations = findIn(dictionary_UpgradeListValue, characteristicName);
    if (!operations) return characteristic;

    // Order matters: from 10, "add" 5 then "multiply" 2 gives 30, while the reverse gives 25.
    for (const auto& [value, type] : *operations) {
        if (type == "add") characteristic += value;
        if (type == "multiply") characteristic *= value;
    }
    return characteristic;
}

}  // namespace ember
