/*
 * Turns the XML text of a saved wave into a SavedWave, or throws when a value cannot be one.
 * SaveGameXml::read() parses the text, takes the counters from the root element and then goes
 * through the strikes, towers, things in the air and spawners. Attributes wraps one element and
 * turns its texts into checked values, while readFields() does the same for a whole table of
 * fields. The caller's Reader tells which kinds are known and what bounds them; strikes, towers
 * and things in the air of an unknown kind are left out without an error.
 */
#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/format/enum_names.h"
#include "engine/format/parse.h"
#include "engine/format/xml.h"
#include "engine/scene/game_time.h"
#include "level/saves/saved_wave.h"
#include "level/saves/saved_wave_fields.h"

namespace ember {
namespace {

constexpr int lastTowerStage = 5;

/// The attributes of one element. Whatever is wrong with one throws, naming it.
class Attributes {
public:
    // Holds a handle into the parsed document and not a copy, so the document must outlive this
    // object.
    explicit Attributes(pugi::xml_node element) : element_(element) {}

    // An attribute that is absent gives an empty text, as pugixml does, so absent and empty look
    // alike to every method here.
    std::string text(const char* name) const { return element_.attribute(name).value(); }
    /// There, and not empty.
    bool has(const char* name) const { return !text(name).empty(); }

    // Both bounds are included. With the defaults, whatever fits an int passes.
    int integer(const char* name, int low = std::numeric_limits<int>::min(),
                int high = std::numeric_limits<int>::max()) const {
        const auto value = parseInt(text(name));
        expect(value && *value >= low && *value <= high, name);
        return *value;
    }

    // The lenient counterpart of integer(): a text that is no number counts as 0 instead of making
    // the save malformed, and no bounds apply.
    int integerOrZero(const char* name) const { return parseInt(text(name)).value_or(0); }

    std::uint64_t unsignedNumber(const char* name) const {
        const std::string digits = text(name);
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The number must take up the whole text: for "12a", from_chars stops at the "a" and the
        // end does not match. An empty text, a minus sign or a number past 64 bits fails as well.
        expect(error == std::errc() && end == digits.data() + digits.size(), name);
        return value;
    }

    float number(const char* name) const {
        const auto value = parseFloat(text(name));
        // Infinity and NaN are refused here, since many callers apply no range afterwards.
        expect(value && std::isfinite(*value), name);
        return *value;
    }

    // A point is stored as two attributes: "target" is read from "target.x" and "target.y", and an
    // error names the half that is wrong.
    Vec2 point(const std::string& name) const { return {number((name + ".x").c_str()), number((name + ".y").c_str())}; }

    bool flag(const char* name) const {
        const auto value = parseBool(text(name));
        expect(value.has_value(), name);
        return *value;
    }

    // A "cwave" of 0 in the root gives the message: "cwave" of "item" cannot be "0".
    void expect(bool isSound, const char* name) const {
        if (isSound) return;
        throw std::invalid_argument(fmt::format(R"("{}" of "{}" cannot be "{}")", name, element_.name(), text(name)));
    }

private:
    pugi::xml_node element_;
};

pugi::xml_node rootOf(const pugi::xml_document& document) {
    const auto items = elementsNamed(document, "item");
    if (items.empty()) throw std::invalid_argument("There is no \"item\" element");
    // Strikes hold "item" elements of their own, so the name alone does not mark the root; the
    // first one found is taken.
    return items.front();
}

SavedWave::Owner readOwner(const Attributes& root) {
    return {root.text("level"), root.text("difficulty")};
}

// What integer() and number() read must be there, while integerOrZero() and the attributes behind
// has() may be missing. Those behind has() then keep the value that a new SavedWave starts with.
SavedWave readCounters(const Attributes& root, int waveCount) {
    SavedWave saved;
    saved.owner = readOwner(root);
    if (root.has("ispaneltower")) saved.barsShown = root.flag("ispaneltower");
    saved.currentWave = root.integer("cwave", 1, waveCount);
    saved.nextWave = root.integer("nwave", 1, waveCount);
    saved.secondsToWave = root.integer("secondsRemainingToStartWave", 0);

    saved.money = root.integer("money");
    saved.moneyTotal = root.integerOrZero("moneytotal");
    // A wave can only be resumed with health left, so 0 is malformed.
    saved.health = root.integer("health", 1);
    saved.healthSpent = root.integerOrZero("healthspent");
    saved.score = root.integerOrZero("scores");
    saved.bossesThrough = root.integerOrZero("countboss");

    saved.tick = root.integer("gameplaycounter", 0);
    saved.playTime = root.number("gameplaytime");
    saved.elapsedTime = root.number("time");

    saved.cameraPosition = {root.number("camera.x"), root.number("camera.y")};
    saved.cameraSize = root.number("camera.size");
    // number() only makes sure that the size is finite, so 0 and below are refused separately.
    root.expect(saved.cameraSize > 0, "camera.size");

    saved.livesBought = root.integerOrZero("healthcount");
    saved.moneyBought = root.integerOrZero("moneycount");
    saved.strikesBought = root.integerOrZero("weaponcount");
    saved.bonusesDropped = root.integerOrZero("weaponbonuscount");
    if (root.has("randomstate")) saved.randomState = root.unsignedNumber("randomstate");
    return saved;
}

SavedWave::StrikeButton readStrike(pugi::xml_node element) {
    const Attributes attributes(element);
    SavedWave::StrikeButton strike;
    strike.name = attributes.text("name");
    if (attributes.has("reloadtimeleft")) strike.restockTimeLeft = attributes.number("reloadtimeleft");
    // Only this strike's own items are wanted, hence the search from its element and not from the
    // document.
    for (const pugi::xml_node item : elementsNamed(element, "item")) {
        const Attributes held(item);
        strike.held.push_back({held.integer("UpgradeLevel", 0), held.number("FireReloadTimeLeft")});
    }
    return strike;
}

/// The kind whose values bound the record's numbers, and the charge or stage at which it has them.
std::pair<const std::string&, int> kindOf(const SavedWave::FlyingStrike& strike) {
    // The pair refers to the record's own name instead of copying it, so it must not outlive the
    // record.
    return {strike.name, strike.chargeLevel};
}
std::pair<const std::string&, int> kindOf(const SavedWave::DroppedWeapon& weapon) {
    return {weapon.strike, weapon.chargeLevel};
}
std::pair<const std::string&, int> kindOf(const SavedWave::PlacedTower& tower) {
    return {tower.name, tower.stage};
}
std::pair<const std::string&, int> kindOf(const SavedWave::SpawnerSpeeds& spawner) {
    // A spawner has no charge or stage, and its table names no ceilings, so this pair is never
    // looked up.
    return {spawner.road, 0};
}

template <class>
constexpr bool isOptional = false;
template <class Value>
constexpr bool isOptional<std::optional<Value>> = true;
template <class>
constexpr bool isOptionalEnum = false;
// Such a type satisfies isOptional too, so readFields() has to test for this one first.
template <class Value>
constexpr bool isOptionalEnum<std::optional<Value>> = std::is_enum_v<Value>;

/// How big a number is, for its bounds.
double sizeOf(double number) {
    return number;
}
double sizeOf(Vec2 point) {
    // A point is bounded by its length: as a direction, (0.6, 0.8) has length 1 and passes, while
    // (1, 1) has about 1.41 and throws.
    return length(point);
}

/// Fills in what the record's kind is known by first, and then, for the kind, the numbers that it bounds.
template <class Record, std::size_t count>
void readFields(const Attributes& attributes, const std::array<saved_fields::Field<Record>, count>& fields,
                const SaveGameXml::Reader& reader, Record& record) {
    using saved_fields::Field;
    // Instantiated for each member type that a Field can hold, so the type of the member alone
    // decides how its attribute is read.
    const auto readOne = [&](const Field<Record>& field, auto Record::*member) {
        using Value = std::remove_cvref_t<decltype(record.*member)>;
        const char* name = field.name;
        if constexpr (std::is_same_v<Value, std::string>) {
            record.*member = attributes.text(name);
        } else if constexpr (isOptionalEnum<Value>) {
            if (attributes.has(name)) record.*member = toEnum<typename Value::value_type>(attributes.text(name));
        } else {
            // The number is stored before it is checked. A failure throws out of the whole read,
            // so a record with a bad number never reaches the caller.
            const auto read = [&]<class Number>(Number& number) {
                if constexpr (std::is_same_v<Number, int>)
                    number = attributes.integer(name);
                else if constexpr (std::is_same_v<Number, float>)
                    number = attributes.number(name);
                else
                    number = attributes.point(name);
                attributes.expect(field.range.holds(sizeOf(number)), name);
                const auto [kind, level] = kindOf(record);
                // A null key, a reader without valueOf or a kind without the value bounds nothing.
                // With a MaxBomb of 3, a "dropped" of 3 passes and 4 throws. A value below one
                // fixed step is raised to that step.
                for (const ValueKey* key : field.ceiling)
                    if (const auto most = key && reader.valueOf ? reader.valueOf(kind, level, *key) : std::nullopt)
                        attributes.expect(sizeOf(number) <= std::max(*most, GameTime::fixedStep), name);
            };
            if constexpr (isOptional<Value>) {
                // An optional point has no attribute under its bare name, so its ".x" half shows
                // that it is there. Once it is, it is checked as strictly as a required one.
                const bool isThere = attributes.has(name) || attributes.has((std::string(name) + ".x").c_str());
                if (isThere) read((record.*member).emplace());
            } else {
                read(record.*member);
            }
        }
    };
    // The kind's name and charge come first in every table, so that the numbers after them can be bounded by them.
    for (const Field<Record>& field : fields)
        std::visit([&](auto Record::*member) { readOne(field, member); }, field.member);
}

// For records that their table fills entirely. Towers use the other overload, because their name
// and stage come from outside the table.
template <class Record, std::size_t count>
Record readFields(const Attributes& attributes, const std::array<saved_fields::Field<Record>, count>& fields,
                  const SaveGameXml::Reader& reader) {
    Record record;
    readFields(attributes, fields, reader, record);
    return record;
}

SavedWave::PlacedTower readTower(const Attributes& attributes, const SaveGameXml::Reader& reader) {
    SavedWave::PlacedTower tower;
    tower.name = attributes.text("name");
    tower.position = {attributes.number("position.x"), attributes.number("position.y")};

    tower.status = toEnum<UnitStatus>(attributes.text("status"));
    const bool isUpgrading = tower.status == UnitStatus::Upgrade;
    attributes.expect(isUpgrading || tower.status == UnitStatus::Working, "status");
    // A working tower may be at -1 to 5, but an upgrading one at 4 at most, as the last stage
    // leaves nothing to upgrade to.
    tower.stage = attributes.integer("UpgradeStage", -1, isUpgrading ? lastTowerStage - 1 : lastTowerStage);

    tower.upgradeTimeLeft = attributes.number("UpgradeTimeLeft");
    tower.hellFireTimeLeft = attributes.number("ReloadHellFireTimeLeft");
    tower.reloadTimeLeft = attributes.number("reloadcount");
    tower.damageDealt = attributes.number("damagelog");
    // flag() throws on a missing attribute, so has() must come first; without the attribute the
    // answer is false.
    tower.autoHellFire = attributes.has("autohellfire") && attributes.flag("autohellfire");

    tower.targetMode = toEnum<SEARCH_TARGET_TYPE>(attributes.text("typesearchtarget"));
    const std::string priorities = attributes.text("searchtargettypelist");
    // An empty part of the list becomes an empty slot, so the names after it keep their places.
    for (const std::string_view name : split(priorities, ' '))
        tower.priorities.push_back(name.empty() ? std::nullopt : std::optional(toEnum<SEARCH_TARGET_PRIMARY>(name)));

    if (attributes.has("Mount.eulerAngles")) tower.mountAngle = attributes.number("Mount.eulerAngles");
    // For a kind with a body the angle is required, and number() throws when it is missing. Other
    // kinds may go without and keep no turret angle.
    if (attributes.has("angle") || reader.towerHasBody(tower.name)) tower.turretAngle = attributes.number("angle");

    // Needs the name and stage set above, since kindOf() takes them from the tower to find the
    // ceilings.
    readFields(attributes, saved_fields::towerFields, reader, tower);
    // A working tower with any "StatusUpgrade" is malformed. An upgrading one may have time left
    // only in PROCESS; in the other states the time must be exactly 0.
    if (const auto stood = tower.upgradeStatus) {
        // An upgrade yet to start has no time yet, and one that ends has none left.
        attributes.expect(isUpgrading && stood != UPGRADE_STATUS::FREE &&
                              (stood == UPGRADE_STATUS::PROCESS || tower.upgradeTimeLeft == 0),
                          "StatusUpgrade");
    }
    // Only while it agrees with "angle", which a hand that knows nothing of it may have changed.
    if (tower.exactTurretAngle && !(tower.turretAngle && wrapAngle(*tower.exactTurretAngle) == *tower.turretAngle))
        tower.exactTurretAngle.reset();
    return tower;
}

SavedWave::FlyingStrike readFlight(const Attributes& attributes, const SaveGameXml::Reader& reader) {
    using Stage = SavedWave::FlyingStrike::Stage;
    auto strike = readFields(attributes, saved_fields::flightFields, reader);
    // The bounds are checked before the cast, so no number past Leaving becomes a stage.
    strike.stage = static_cast<Stage>(attributes.integer("stage", 0, static_cast<int>(Stage::Leaving)));
    return strike;
}

}  // namespace

SavedWave::Owner SaveGameXml::ownerOf(std::string_view text) {
    // The parsed document is a temporary that lives until the end of this statement, long enough
    // for text() to copy both names out.
    return readOwner(Attributes(rootOf(parseXml(text))));
}

SavedWave SaveGameXml::read(std::string_view text, const Reader& reader) {
    // Kept in a variable for the whole read, because the nodes below are handles into it.
    const pugi::xml_document document = parseXml(text);
    SavedWave saved = readCounters(Attributes(rootOf(document)), reader.waveCount);
    for (const pugi::xml_node element : elementsNamed(document, "strike"))
        if (reader.knowsStrike(element.attribute("name").value())) saved.strikes.push_back(readStrike(element));
    for (const pugi::xml_node element : elementsNamed(document, "tower"))
        if (reader.knowsTower(element.attribute("name").value()))
            saved.towers.push_back(readTower(Attributes(element), reader));
    // A reader without a separate check for things in the air has them judged by the one for
    // strike buttons.
    const auto& knowsStrikeKind = reader.knowsStrikeKind ? reader.knowsStrikeKind : reader.knowsStrike;
    constexpr std::array<std::string_view, 2> inFlight{"flight", "weapon"};
    const std::vector<pugi::xml_node> inTheAir = elementsNamed(document, inFlight);
    // Each has a place of its own among them all, the unknown ones too.
    std::vector<char> launches(inTheAir.size(), 0);
    // With three elements in the air, the launches may be 0, 1 and 2 in any order. The exchange
    // marks a place as taken and returns what it was before, so a second 1 throws. An element
    // without the attribute has no launch.
    const auto readLaunch = [&](const Attributes& attributes) -> std::optional<int> {
        if (!attributes.has("launch")) return std::nullopt;
        const int launch = attributes.integer("launch", 0, static_cast<int>(inTheAir.size()) - 1);
        attributes.expect(std::exchange(launches[static_cast<std::size_t>(launch)], 1) == 0, "launch");
        return launch;
    };
    for (const pugi::xml_node element : inTheAir) {
        const Attributes attributes(element);
        // Has to come before unknown kinds are skipped, so that they take their places too. The
        // launches that remain can therefore have gaps, such as 0 and 2.
        const std::optional<int> launch = readLaunch(attributes);
        const bool isFlight = std::string_view(element.name()) == inFlight[0];
        const char* kind = isFlight ? "name" : "strike";
        if (!knowsStrikeKind(attributes.text(kind))) continue;
        // Only a strike that is aimed at the map is ever in the air.
        attributes.expect(!reader.isAimed || reader.isAimed(attributes.text(kind)), kind);
        if (isFlight)
            std::get<SavedWave::FlyingStrike>(saved.inFlight.emplace_back(readFlight(attributes, reader))).launch =
                launch;
        else
            std::get<SavedWave::DroppedWeapon>(
                saved.inFlight.emplace_back(readFields(attributes, saved_fields::weaponFields, reader)))
                .launch = launch;
    }
    for (const pugi::xml_node element : elementsNamed(document, "spawner")) {
        const Attributes attributes(element);
        const auto& speeds = saved.spawners.emplace_back(readFields(attributes, saved_fields::spawnerFields, reader));
        // The table bounds each speed by itself, so their order is checked once both are read.
        // Equal speeds pass, two zeros included.
        attributes.expect(speeds.slowest <= speeds.fastest, "VelosityMin");
    }
    return saved;
}

}  // namespace ember
