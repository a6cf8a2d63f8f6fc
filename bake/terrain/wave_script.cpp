/*
 * Turns the text of a wave script into two XML documents. The constructor does all the parsing and
 * checking, going from line to wave to column to group, against the roads and the roster it was
 * given. The two document methods then only format what was stored. Growth from the first wave to
 * the last is worked out during formatting, because it depends on the final number of waves.
 */
#include "terrain/wave_script.h"

#include <pugixml.hpp>

#include "terrain/text_file.h"

namespace ember {
namespace {

constexpr std::string_view declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Zero is refused along with negatives, since later code divides by speeds and by first-wave
// factors.
float parsePositive(std::string_view word) {
    const float value = parseNumber(word);
    if (value <= 0) reject("{} is not above 0", word);
    return value;
}

// Goes through `float`, which holds whole numbers up to 1000 exactly, so the cast loses nothing.
// "2.5" and "0" are both rejected.
int parseCount(std::string_view word) {
    const float value = parsePositive(word);
    if (value != std::floor(value) || value > 1000) reject("{} is not a whole number up to 1000", word);
    return static_cast<int>(value);
}

/// Calls `read(name, value)` for the pairs of words from `first` on.
template <class Read>
void forEachOption(const std::vector<std::string>& words, std::size_t first, Read read) {
    // A name left over at the end is rejected, but the pairs before it have been handed to `read`
    // by then.
    for (std::size_t i = first; i < words.size(); i += 2) {
        if (i + 1 == words.size()) reject("\"{}\" has no value", words[i]);
        read(words[i], words[i + 1]);
    }
}

}  // namespace

Roster parseRoster(const std::string& enemyTable) {
    pugi::xml_document document;
    if (const auto result = document.load_string(enemyTable.c_str()); !result) reject("{}", result.description());

    Roster roster;
    for (const pugi::xpath_node& found : document.select_nodes("//item")) {
        const pugi::xml_node item = found.node();
        const std::string name = item.attribute("name").value();
        // An item whose name came up before replaces the earlier one. A missing health or speed
        // reads as empty text, which `parsePositive` rejects with the item's name in front.
        roster[name] = within(name, [&] {
            // The length is the second of two parts: "1;2.5" gives 2.5. With one part, or none, it
            // is 1.
            const std::vector<std::string> size = split(item.child_value("size"), ";");
            return EnemyFacts{item.child_value("pathtype"), parsePositive(item.child_value("health")),
                              parsePositive(item.child_value("velosity")), size.size() == 2 ? parseNumber(size[1]) : 1};
        });
    }
    return roster;
}

// The pointers must stand in the same order as the names, because the position of the name picks
// the pointer.
void WaveScript::Factors::set(std::string_view name, float value) {
    const std::array factors{&health, &armor, &money};
    *factors[parseChoice(name, {"health", "armor", "money"})] = value;
}

// Roads and kinds are filled in before the first line is read, as the lines are checked against
// them. The loop takes `roster_`, since the parameter has been moved from.
WaveScript::WaveScript(std::string_view text, std::span<const Road> roads, Roster roster) : roster_(std::move(roster)) {
    for (const Road& road : roads) roads_[road.name] = road.kind;
    for (const auto& [kind, facts] : roster_) kindFactors_[kind] = {};
    forEachLine(text, [this](std::string_view line) { readLine(line); });
    if (waves_.empty()) reject("there is no wave");
}

void WaveScript::readLine(std::string_view line) {
    const std::vector<std::string> words = split(line);
    if (words[0] == "wave") {
        // Hands on the raw text after the keyword rather than the words, because `readWave` and
        // `readColumn` split it again at "|", ":" and ",".
        readWave(line.substr(line.find("wave") + words[0].size()));
    } else if (words[0] == "difficulty" && words.size() == 1 + difficulty_.size()) {
        std::transform(words.begin() + 1, words.end(), difficulty_.begin(), parsePositive);
    } else if (words[0] == "kind" && words.size() > 1) {
        // Called only for its check. Without it, the `[]` below would add an unknown kind to the
        // coefficients.
        factsOf(words[1]);
        forEachOption(words, 2,
                      [&](auto& name, auto& value) { kindFactors_[words[1]].set(name, parsePositive(value)); });
    } else if (words.size() == 4 && words[2] == "to") {
        // For example, "health 1 to 4" sets the health factor of the first wave to 1 and of the
        // last to 4.
        firstWave_.set(words[0], parsePositive(words[1]));
        lastWave_.set(words[0], parsePositive(words[3]));
    } else {
        reject("cannot read \"{}\"", line);
    }
}

void WaveScript::readWave(std::string_view text) {
    // With "|" among the separators, a line of nothing but bars counts as empty too. The wave is
    // stored only once it is complete, so its number is one more than the count so far.
    if (split(text, " \t\r|").empty()) reject("wave {} has no enemy", waveCount() + 1);
    std::vector<Column> wave;
    for (const std::string& part : split(text, "|")) {
        Column column = readColumn(part);
        if (std::ranges::count(wave, column.road, &Column::road) > 0) reject("road \"{}\" is named twice", column.road);
        wave.push_back(std::move(column));
    }
    waves_.push_back(std::move(wave));
}

WaveScript::Column WaveScript::readColumn(std::string_view text) const {
    // In "north rand: 3 Car every 2, 5 Car" the head is the road "north" and the mode "rand", and
    // two groups follow. Without a mode it is "line".
    const std::size_t colon = text.find(':');
    const std::vector<std::string> head = split(text.substr(0, colon));
    if (colon == text.npos || head.empty() || head.size() > 2)
        reject("\"{}\" does not start with \"ROAD [MODE]:\"", text);

    Column column{.road = head[0], .mode = head.size() > 1 ? head[1] : "line"};
    parseChoice(column.mode, {"line", "parallel", "rand"});
    const auto road = roads_.find(column.road);
    if (road == roads_.end()) reject("unknown road \"{}\"", column.road);

    // `split` drops empty pieces, so a comma at the very end does no harm, but a piece of only
    // blanks reaches `readGroup` and is rejected there.
    for (const std::string& part : split(text.substr(colon + 1), ",")) {
        const Group& group = column.groups.emplace_back(readGroup(split(part)));
        if (factsOf(group.kind).pathType != pathTypeOf(road->second)) {
            reject("{} cannot use the {} road \"{}\"", group.kind, pathTypeOf(road->second), column.road);
        }
    }
    if (column.groups.empty()) reject("road \"{}\" has no enemy", column.road);
    return column;
}

WaveScript::Group WaveScript::readGroup(const std::vector<std::string>& words) const {
    if (words.size() < 2) reject("a group needs a count and a kind, not \"{}\"", fmt::join(words, " "));
    Group group{.kind = words[1], .count = parseCount(words[0])};
    forEachOption(words, 2, [&](const std::string& name, const std::string& value) {
        if (name == "every") {
            group.interval = parsePositive(value);
        } else if (name == "after") {
            group.delay = parseCount(value);
        } else if (name == "as") {
            parseChoice(value, {"2", "3", "4", "5", "6", "rand"});
            group.position = value;
        } else if (name == "radius") {
            group.radius = parsePositive(value);
        } else if (name == "speed") {
            parseChoice(value, {"normal", "average", "min", "max"});
            group.speedRule = value;
        } else {
            // Any other name must be a factor; `set` rejects the rest.
            group.factors.set(name, parsePositive(value));
        }
    });

    // Unless the script says otherwise, the next one comes when there is a clear gap behind the last.
    const EnemyFacts& facts = factsOf(group.kind);
    // One character means a formation of "2" to "6"; "rand" and the empty default add no depth.
    const float formationDepth = group.position.size() == 1 ? 2 * group.radius + 1.5f : 0;
    // Zero stands for "not given", as `parsePositive` lets no zero through. With length 2 and
    // speed 2 the interval is (2.6 + 1) / 2 = 1.8 seconds. A formation with radius 0.8 adds 3.1
    // units, which makes it 3.35.
    if (group.interval == 0) group.interval = (1.3f * facts.length + 1 + formationDepth) / facts.speed;
    return group;
}

const EnemyFacts& WaveScript::factsOf(const std::string& kind) const {
    const auto found = roster_.find(kind);
    if (found == roster_.end()) reject("unknown enemy \"{}\"", kind);
    return found->second;
}

// `wave` counts from 0. Ten enemies of a kind with health 50 give a count factor of 9.5 * 50 / 100
// = 4.75, halfway between the factors for nine and for ten.
std::string WaveScript::groupElement(const Group& group, const std::string& mode, int wave) const {
    // Runs from 0 in the first wave to 1 in the last. `max` avoids dividing by zero when there is
    // a single wave, which then uses the first-wave factors.
    const float progress = static_cast<float>(wave) / std::max(waveCount() - 1, 1);
    // Growth is by a constant ratio, not a constant step: from 1 to 4 over five waves, the middle
    // one has 4^0.5 = 2. The group's own factor multiplies that.
    const auto grown = [&](float Factors::*factor) {
        return group.factors.*factor * firstWave_.*factor * std::pow(lastWave_.*factor / firstWave_.*factor, progress);
    };
    // The game divides by the kind's health and rounds up; aiming half an enemy low survives any rounding error.
    const float countFactor = (group.count - 0.5f) * factsOf(group.kind).health / 100;

    std::string element =
        fmt::format(R"(<enemygroup name="{}" type="{}" velosity="{}")", group.kind, mode, group.speedRule);
    // The tag stays open until the last piece below closes it, so optional attributes can be added
    // in between. A radius is written only together with a position.
    if (!group.position.empty()) element += fmt::format(R"( position="{}" radius="{}")", group.position, group.radius);
    if (group.delay > 0) element += fmt::format(R"( delay="{}")", group.delay);
    return element +
           fmt::format(
               R"( ccount="{}" cinterval="{:.2f}" chealth="{:.3f}" carmor="{:.3f}" cmoney="{:.3f}" cpower="1"/>)",
               countFactor, group.interval, grown(&Factors::health), grown(&Factors::armor), grown(&Factors::money));
}

std::string WaveScript::waveDocument() const {
    std::string xml = fmt::format(
        "{}<wavegenerator>\n"
        "  <init difficultyeasy=\"{}\" difficultymedium=\"{}\" difficultyhard=\"{}\" difficultynightmare=\"{}\">\n",
        declaration, difficulty_[0], difficulty_[1], difficulty_[2], difficulty_[3]);
    // Flat curves: the base count is one enemy and the base interval one second in every wave.
    for (const auto& [road, kind] : roads_) {
        xml += fmt::format(
            "    <item road=\"{}\" dcount=\"0\" dcountpow=\"1\" dintervalpow=\"1\" startcount=\"1\" "
            "startinterval=\"1\" endinterval=\"1\"/>\n",
            road);
    }
    xml += "  </init>\n";
    for (int wave = 0; wave < waveCount(); ++wave) {
        // Numbers in the document start at 1, while `groupElement` takes the index from 0.
        xml += fmt::format("  <wave number=\"{}\">\n", wave + 1);
        for (const Column& column : waves_[wave]) {
            xml += fmt::format("    <item road=\"{}\">\n", column.road);
            for (const Group& group : column.groups) xml += "      " + groupElement(group, column.mode, wave) + "\n";
            xml += "    </item>\n";
        }
        xml += "  </wave>\n";
    }
    return xml + "</wavegenerator>\n";
}

// The constructor gave each kind of the roster an entry with factors of 1, so kinds without a
// "kind" line are written with 1.000.
std::string WaveScript::coefficientDocument() const {
    std::string xml = fmt::format("{}<coefficients>\n", declaration);
    // Every kind is listed, because wrecks release soldiers that no wave names.
    for (const auto& [kind, factors] : kindFactors_) {
        xml += fmt::format(
            "  <item name=\"{}\"><chealth>{:.3f}</chealth><carmor>{:.3f}</carmor><cmoney>{:.3f}</cmoney></item>\n",
            kind, factors.health, factors.armor, factors.money);
    }
    return xml + "</coefficients>\n";
}

}  // namespace ember
