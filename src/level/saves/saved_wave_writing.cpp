/*
 * Builds the XML text of a SavedWave, with the counters as attributes of one root "item" and the
 * strikes, towers, things in the air and spawners as its children. Element adds a node and picks
 * the stored form of each value by its type. Flights, weapons, spawners and the last part of a
 * tower go through the same field tables as the reader, which keeps the names on both sides equal.
 * Nothing is checked against its bounds here; that happens on reading.
 */
#include "engine/format/date_time.h"
#include "engine/format/enum_names.h"
#include "engine/format/format.h"
#include "engine/format/parse.h"
#include "engine/format/xml.h"
#include "level/saves/saved_wave.h"
#include "level/saves/saved_wave_fields.h"

namespace ember {
namespace {

/// A new element that takes attributes of any kind that a save holds.
class Element {
public:
    // The node joins its parent at once, so the order in which Elements are made is the order in
    // the document. A copy of an Element still writes to the same node.
    Element(pugi::xml_node parent, const char* name) : node(parent.append_child(name)) {}

    // The other overloads turn their value into text and end up here.
    void set(const char* name, const std::string& text) { addAttribute(node, name, text); }
    void set(const char* name, int number) { set(name, std::to_string(number)); }
    void set(const char* name, std::uint64_t number) { set(name, std::to_string(number)); }
    void set(const char* name, float number) { set(name, formatFloat(number)); }
    void set(const std::string& name, float number) { set(name.c_str(), number); }
    // Splits a point into the two halves that the reader's point() puts together again.
    void set(const std::string& name, Vec2 point) {
        set(name + ".x", point.x);
        set(name + ".y", point.y);
    }
    void set(const char* name, Vec2 point) { set(std::string(name), point); }
    // Enumerations are stored by name, so their members may change order but not names without
    // breaking saves.
    template <class Enumeration>
    requires std::is_enum_v<Enumeration>
    void set(const char* name, Enumeration value) { set(name, std::string(enumName(value))); }
    // Takes nothing but a real bool. A plain bool parameter would also attract a const char*,
    // which converts to bool in preference to std::string.
    void set(const char* name, std::same_as<bool> auto flag) { set(name, formatBool(flag)); }
    template <class T>
    void set(const char* name, const std::optional<T>& value) {
        // An empty value writes no attribute at all, and the reader sees it as absent.
        if (value) set(name, *value);
    }

    pugi::xml_node node;
};

void writeCounters(Element& root, const SavedWave& saved) {
    // Taken once, so that the date and the time belong to the same moment, even around midnight.
    const DateTime now = DateTime::now();
    root.set("ndate", now.format("yyyy.MM.dd;"));
    root.set("ntime", now.format("hh:mm:ss;"));
    root.set("level", saved.owner.level);
    root.set("difficulty", saved.owner.difficulty);
    root.set("ispaneltower", saved.barsShown);
    root.set("cwave", saved.currentWave);
    root.set("nwave", saved.nextWave);
    root.set("money", saved.money);
    root.set("health", saved.health);
    root.set("healthspent", saved.healthSpent);
    root.set("scores", saved.score);
    root.set("gameplaytime", saved.playTime);
    root.set("gameplaycounter", saved.tick);
    root.set("time", saved.elapsedTime);
    root.set("secondsRemainingToStartWave", saved.secondsToWave);
    root.set("camera.x", saved.cameraPosition.x);
    root.set("camera.y", saved.cameraPosition.y);
    root.set("camera.size", saved.cameraSize);
    root.set("healthcount", saved.livesBought);
    root.set("moneycount", saved.moneyBought);
    root.set("weaponcount", saved.strikesBought);
    root.set("weaponbonuscount", saved.bonusesDropped);
    root.set("moneytotal", saved.moneyTotal);
    root.set("countboss", saved.bossesThrough);
    root.set("randomstate", saved.randomState);
}

void writeStrike(Element element, const SavedWave::StrikeButton& strike) {
    element.set("name", strike.name);
    element.set("reloadtimeleft", strike.restockTimeLeft);
    for (const SavedWave::HeldStrike& held : strike.held) {
        // Shares its name with the root, which the reader tells apart by taking the first "item"
        // as the root.
        Element item(element.node, "item");
        item.set("UpgradeLevel", held.chargeLevel);
        item.set("FireReloadTimeLeft", held.chargeTimeLeft);
    }
}

/// Empty slots leave no trace.
std::string priorityList(const SavedWave::PlacedTower& tower) {
    std::string list;
    // UNKNOWN is dropped like an empty slot. A priority, an empty slot and another priority are
    // stored as two names, and come back as the first and second.
    for (const auto priority : tower.priorities)
        if (priority && priority != SEARCH_TARGET_PRIMARY::UNKNOWN) list.append(enumName(*priority)).append(" ");
    return std::string(trimmed(list));
}

// The member's type selects the overload of set(), so a new field needs only a line in its table,
// as long as Element can write its type.
template <class Record, std::size_t count>
void writeFields(Element element, const Record& record, const std::array<saved_fields::Field<Record>, count>& fields) {
    for (const auto& field : fields)
        std::visit([&](auto Record::*member) { element.set(field.name, record.*member); }, field.member);
}

void writeTower(Element element, const SavedWave::PlacedTower& tower) {
    element.set("name", tower.name);
    element.set("status", enumName(tower.status));
    element.set("UpgradeTimeLeft", tower.upgradeTimeLeft);
    element.set("UpgradeStage", tower.stage);
    element.set("ReloadHellFireTimeLeft", tower.hellFireTimeLeft);
    element.set("damagelog", tower.damageDealt);
    element.set("reloadcount", tower.reloadTimeLeft);
    element.set("typesearchtarget", enumName(tower.targetMode));
    element.set("searchtargettypelist", priorityList(tower));
    element.set("position.x", tower.position.x);
    element.set("position.y", tower.position.y);
    element.set("Mount.eulerAngles", tower.mountAngle);
    // Leaves no attribute for a tower without a turret angle, which the reader accepts only for a
    // kind without a body.
    element.set("angle", tower.turretAngle);
    element.set("autohellfire", tower.autoHellFire);
    writeFields(element, tower, saved_fields::towerFields);
}

void writeFlight(Element element, const SavedWave::FlyingStrike& strike) {
    writeFields(element, strike, saved_fields::flightFields);
    // Stored as a number, unlike the other enumerations, because the reader takes it with
    // integer(). The order of the stages is therefore part of the stored form.
    element.set("stage", static_cast<int>(strike.stage));
    element.set("launch", strike.launch);
}

void writeWeapon(Element element, const SavedWave::DroppedWeapon& weapon) {
    writeFields(element, weapon, saved_fields::weaponFields);
    // Written outside the table, since its upper bound depends on how many things are in the air
    // and cannot be a fixed Range.
    element.set("launch", weapon.launch);
}

}  // namespace

std::string SaveGameXml::write(const SavedWave& saved) {
    pugi::xml_document document;
    // Made first and directly under the document, so that it is the "item" the reader finds first.
    Element root(document, "item");
    writeCounters(root, saved);
    for (const auto& strike : saved.strikes) writeStrike({root.node, "strike"}, strike);
    for (const auto& tower : saved.towers) writeTower({root.node, "tower"}, tower);
    // Elements that a reader which knows only strikes and towers passes over.
    for (const auto& thing : saved.inFlight) {
        if (const auto* strike = std::get_if<SavedWave::FlyingStrike>(&thing))
            writeFlight({root.node, "flight"}, *strike);
        else
            writeWeapon({root.node, "weapon"}, std::get<SavedWave::DroppedWeapon>(thing));
    }
    for (const auto& spawner : saved.spawners)
        writeFields({root.node, "spawner"}, spawner, saved_fields::spawnerFields);
    return writeXml(document);
}

}  // namespace ember
