/*
 * Turns the XML text of a level's waves into a plain `WaveDocument` and throws on what it cannot
 * accept. `parseWaveDocument` hands the root's "init" and "wave" elements, in their order, to one
 * `Reader`, which holds the growing document and the roads seen so far. That order matters: a run
 * counts as on a declared road only if an earlier "init" listed the road.
 */
#include "level/waves/wave_document.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

#include "engine/format/enum_names.h"
#include "engine/format/parse.h"
#include "engine/format/xml.h"

namespace ember {
namespace {

using Element = pugi::xml_node;

// Infinity and NaN are refused, so that the later arithmetic on counts, pauses and factors starts
// from finite numbers.
float numberIn(Element element, const char* attribute) {
    const float value = toFloat(requiredAttribute(element, attribute));
    if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("\"{}\" is not a finite number", attribute));
    return value;
}

// Keeps an absent attribute apart from an empty one: the spawner skips a group without a type, but
// runs one with an empty type as a line.
std::optional<std::string> textIn(Element element, const char* attribute) {
    if (const auto found = element.attribute(attribute)) return found.value();
    return std::nullopt;
}

// A missing pugi attribute has the value "", so absent and empty both count as not given.
bool isGiven(Element element, const char* attribute) {
    return *element.attribute(attribute).value() != '\0';
}

// Takes a member's number or its name: "2" and "min" both give `min`. A number that no member has
// is kept, and the spawner then treats it like `normal`.
WaveGroupVelosity toVelosity(std::string_view text) {
    const auto number = parseInt(text);
    return number ? static_cast<WaveGroupVelosity>(*number) : toEnum<WaveGroupVelosity>(text);
}

WaveDocument::Road readRoad(Element item) {
    return {.name = requiredAttribute(item, "road"),
            .count = numberIn(item, "dcount"),
            .countPower = numberIn(item, "dcountpow"),
            .intervalPower = numberIn(item, "dintervalpow"),
            .startCount = numberIn(item, "startcount"),
            .startInterval = numberIn(item, "startinterval"),
            .endInterval = numberIn(item, "endinterval")};
}

WaveDocument::Group readGroup(Element element) {
    WaveDocument::Group group{.name = requiredAttribute(element, "name"),
                              .velosity = toVelosity(requiredAttribute(element, "velosity")),
                              .type = textIn(element, "type"),
                              .position = textIn(element, "position"),
                              .count = numberIn(element, "ccount"),
                              .interval = numberIn(element, "cinterval"),
                              .money = numberIn(element, "cmoney"),
                              .health = numberIn(element, "chealth"),
                              .armor = numberIn(element, "carmor"),
                              .power = numberIn(element, "cpower")};
    if (isGiven(element, "radius")) group.radius = numberIn(element, "radius");
    if (isGiven(element, "delay")) group.delay = toInt(requiredAttribute(element, "delay"));
    return group;
}

/// Gathers a document from its "init" and "wave" elements, which it is given in their order.
class Reader {
public:
    WaveDocument document;

    void readInit(Element init) {
        // Having a difficulty is also the sign that an "init" was read, which `parseWaveDocument`
        // checks at the end.
        document.difficulty = {numberIn(init, "difficultyeasy"), numberIn(init, "difficultymedium"),
                               numberIn(init, "difficultyhard"), numberIn(init, "difficultynightmare")};
        for (const Element item : elementsNamed(init, "item")) {
            // The reference into `roads` is used only within this turn, before the next
            // `emplace_back` can move the elements.
            const std::string& road = document.roads.emplace_back(readRoad(item)).name;
            if (!declaredRoads_.insert(road).second)
                throw std::invalid_argument(fmt::format("The road \"{}\" is declared twice", road));
        }
    }

    void readWave(Element wave) {
        const int number = toInt(requiredAttribute(wave, "number"));
        for (const Element item : elementsNamed(wave, "item")) {
            const std::string road = requiredAttribute(item, "road");
            Element previous;
            for (const Element group : elementsNamed(item, "enemygroup")) {
                // Only groups that directly follow one another share a run. With A, B, another
                // element and then C, A and B form one run and C begins a second, which `beginRun`
                // refuses on a declared road. An item without groups begins none.
                if (!previous || previous.next_sibling() != group) beginRun(number, road);
                document.runs.back().groups.push_back(readGroup(group));
                previous = group;
            }
        }
    }

private:
    void beginRun(int wave, const std::string& road) {
        const bool isDeclared = declaredRoads_.contains(road);
        // Undeclared roads are not entered in `listed_`, so they may have several runs in one
        // wave.
        if (isDeclared && !listed_.emplace(wave, road).second)
            throw std::invalid_argument(fmt::format("Wave {} has two lists of groups for the road \"{}\"", wave, road));
        document.runs.push_back({wave, road, isDeclared});
    }

    std::set<std::string> declaredRoads_;
    std::set<std::pair<int, std::string>> listed_;
};

}  // namespace

WaveDocument parseWaveDocument(std::string_view text) {
    if (text.empty()) return {};
    const pugi::xml_document xml = parseXml(text, "The wave document");
    const Element root = xml.child("wavegenerator");

    constexpr std::string_view sections[] = {"init", "wave"};
    Reader reader;
    for (const Element element : elementsNamed(root, sections))
        element.name() == std::string_view("init") ? reader.readInit(element) : reader.readWave(element);
    if (!reader.document.difficulty) throw std::invalid_argument("The text has no <wavegenerator> with an <init>");
    // A member of a local is not moved by itself on return; without the move the whole document
    // would be copied.
    return std::move(reader.document);
}

}  // namespace ember
