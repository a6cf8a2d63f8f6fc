/*
 * Turns the text of the game's XML tables into typed data in two stages.
 * GetDoubleDictionaryFromXml reads a document into items, each a map from field name to text. The
 * CopyDictionary methods later build tower, enemy and strike records from such maps and add them
 * to the caller's map. Points and lists of points are parsed from text with ';' between
 * coordinates and '|' between points.
 */
#include "core/data_manager.h"
#include "engine/format/parse.h"
#include "engine/format/xml.h"

namespace ember {
namespace {

bool occursAfterStart(char separator, std::string_view text) {
    // The search comes first because it fails on an empty text, and text[0] is then not read.
    return text.find(separator, 1) != text.npos && text[0] != separator;
}

Vec2 toVector(std::string_view text) {
    const auto parts = split(text, ';');
    if (parts.size() < 2) throw std::invalid_argument(fmt::format("\"{}\" is not a point", text));
    // Parts after the second are ignored, so "1;2;3" gives (1, 2).
    return {toFloat(parts[0]), toFloat(parts[1])};
}

OrderedMap<std::string, float> numericFieldsOf(const ItemFields& fields) {
    OrderedMap<std::string, float> numbers;
    for (const auto& [name, text] : fields)
        if (const auto number = parsePlainDecimal(text)) numbers.emplace(name, *number);
    return numbers;
}

UnitEnemyData makeEnemy(const std::string& name, const ItemFields& fields) {
    // The view returned points into the fields or the fallback, so it must not outlive them.
    const auto textOr = [&](std::string_view field, std::string_view fallback = {}) {
        const std::string* text = findIn(fields, field);
        return text ? std::string_view(*text) : fallback;
    };

    UnitEnemyData enemy;
    enemy.Name = name;
    enemy.PathType = toEnum<PATH_TYPE>(lookUp(fields, "pathtype"));
    enemy.UnitType = toEnum<UNIT_TYPE>(lookUp(fields, "unittype"));
    enemy.ImageName = textOr("image");
    if (const std::string* frames = findIn(fields, "animateframe"))
        for (const std::string_view frame : split(*frames, ' ')) enemy.AnimateFrame.emplace_back(frame);
    enemy.ImageLeg1 = textOr("imageleg1");
    enemy.ImageLeg2 = textOr("imageleg2");
    enemy.PhysicsOffset = DataManager::Vector2FromString(textOr("offset"));
    enemy.PhysicsSize = DataManager::Vector2FromString(textOr("size"));
    enemy.createSoldierCount = toInt(textOr("soldier", "0"));
    enemy.ParticlePosition = DataManager::Vector2ArrayFromString(textOr("particleposition"));
    enemy.ExplosionPosition = DataManager::Vector2ArrayFromString(textOr("explosionposition"));
    enemy.Dictionary_Data = numericFieldsOf(fields);
    return enemy;
}

}  // namespace

ItemTable DataManager::GetDoubleDictionaryFromXml(std::string_view xmlText) {
    const pugi::xml_document document = parseXml(xmlText);
    ItemTable table;
    for (const pugi::xml_node item : elementsNamed(document, "item")) {
        ItemFields& fields = insertNew(table, requiredAttribute(item, "name"), {});
        // A field that occurs twice in one item keeps its first text.
        for (const pugi::xml_node field : childElements(item)) fields.try_emplace(field.name(), textOf(field));
    }
    return table;
}

Vec2 DataManager::Vector2FromString(std::string_view sPosition) {
    // "3;4" gives (3, 4), while "", "3" and ";4" give the zero vector. A text that passes this
    // test can still throw in toVector if a coordinate is not a number.
    return occursAfterStart(';', sPosition) ? toVector(sPosition) : Vec2(0);
}

std::vector<Vec2> DataManager::Vector2ArrayFromString(std::string_view sPosition) {
    std::vector<Vec2> points;
    // The '|' is looked for first, since a list of points contains ';' as well. "1;2|3;4" gives
    // two points, "1;2" gives one, and a text with neither separator gives an empty list.
    if (occursAfterStart('|', sPosition))
        for (const std::string_view part : split(sPosition, '|')) points.push_back(toVector(part));
    else if (occursAfterStart(';', sPosition))
        points.push_back(toVector(sPosition));
    return points;
}

void DataManager::CopyDictionaryTowerData(OrderedMap<std::string, TowerData>& dict_TowerData) const {
    for (const auto& [name, fields] : Dictionary_TowerData) {
        const std::string* price = findIn(fields, "Price");
        if (!price) return;
        // Towers keep all their fields as text, whereas enemies and strikes keep the numeric ones
        // as floats.
        insertNew(dict_TowerData, name, {.Name = name, .Price = toInt(*price), .Dictionary_Data = fields});
    }
}

void DataManager::CopyDictionaryUnitEnemyData(OrderedMap<std::string, UnitEnemyData>& dict_UnitEnemyData) const {
    for (const auto& [name, fields] : Dictionary_UnitEnemyData) {
        try {
            insertNew(dict_UnitEnemyData, name, makeEnemy(name, fields));
        } catch (const std::logic_error& error) {
            throw std::invalid_argument(fmt::format("The enemy {}: {}", name, error.what()));
        }
    }
}

void DataManager::CopyDictionaryStrikeData(OrderedMap<std::string, StrikeData>& dict_StrikeData) const {
    for (const auto& [name, fields] : Dictionary_StrikeData)
        insertNew(dict_StrikeData, name, {name, numericFieldsOf(fields)});
}

}  // namespace ember
