/*
 * Turns the text of a prop catalogue into lists of solids and measures how far a point lies from a
 * solid's outline. The constructor fills one current list at a time: a "prop" line opens it, and
 * the lines after it append a parsed solid or, through place(), the moved solids of a prop already
 * read. Prop order in the text therefore matters.
 */
#include "terrain/layout/props.h"

#include <charconv>

#include "terrain/text_file.h"

namespace ember {
namespace {

vec3 parseColour(std::string_view word) {
    unsigned hex = 0;
    // Seven characters leave six digits after the '#'. Comparing the end pointer refuses
    // "#12g456", where reading stops at the g.
    if (word.size() != 7 || word[0] != '#' ||
        std::from_chars(word.begin() + 1, word.end(), hex, 16).ptr != word.end()) {
        reject("\"{}\" is not a colour", word);
    }
    return rgb(hex);
}

Solid parseSolid(const std::vector<std::string>& words) {
    if (words.size() != 6) reject("expected shape, place, size, heights, colour and finish");
    const vec2 heights = parsePoint(words[3]);
    // The choices are cast straight to the enums, so both word lists must keep the order of Shape
    // and Finish.
    return {
        .shape = Shape(
            parseChoice(words[0], {"box", "gable", "hip", "vault", "disc", "dome", "cone", "ring", "rock", "crater"})),
        .pose = parsePose(words[1]),
        .size = parsePoint(words[2]),
        .eaves = heights.x,
        .top = heights.y,
        .colour = parseColour(words[4]),
        .finish = Finish(
            parseChoice(words[5], {"plain", "tiles", "ribs", "planks", "stone", "rust", "furrows", "stripes", "glow"})),
    };
}

}  // namespace

float Solid::distance(vec2 point) const {
    const vec2 local = pose.toLocal(point), half = size / 2.f;
    if (shape < Shape::disc) {
        const vec2 beyond = glm::abs(local) - half;
        // For a size of 4 by 2, local (5, 5) lies (3, 4) beyond the corner and gives 5; the centre
        // gives -1, its distance to the nearer side.
        return glm::length(glm::max(beyond, 0.f)) + glm::min(glm::max(beyond.x, beyond.y), 0.f);
    }
    // Exact for circles. With halves 4 and 2, local (8, 0) gives 2 although the outline is 4 away,
    // so long ellipses measure short along their longer axis.
    return (glm::length(local / half) - 1) * glm::min(half.x, half.y);
}

PropCatalogue::PropCatalogue(std::string_view text) {
    std::vector<Solid>* solids = nullptr;
    forEachLine(text, [&](std::string_view line) {
        const std::vector<std::string> words = split(line);
        if (words[0] == "prop" && words.size() == 2) {
            if (props_.contains(words[1])) reject("there are two props \"{}\"", words[1]);
            // A map's elements stay where they are when others are added, so this pointer lasts
            // until the next prop.
            solids = &props_[words[1]];
        } else if (!solids) {
            reject("\"{}\" stands before the first prop", words[0]);
        } else if (words[0] == "with" && words.size() == 3) {
            std::ranges::copy(place(words[1], parsePose(words[2])), std::back_inserter(*solids));
        } else {
            solids->push_back(parseSolid(words));
        }
    });
}

std::vector<Solid> PropCatalogue::place(const std::string& name, const Pose& pose) const {
    const auto found = props_.find(name);
    if (found == props_.end()) reject("unknown prop \"{}\"", name);
    std::vector<Solid> solids = found->second;
    // The place is turned and shifted, the direction only turned.
    for (Solid& solid : solids) solid.pose = {pose.toWorld(solid.pose.at), pose.turn(solid.pose.forward)};
    return solids;
}

vec2 parsePoint(std::string_view word) {
    const std::vector<std::string> numbers = split(word, ",");
    if (numbers.size() != 2) reject("\"{}\" is not a pair x,y", word);
    return {parseNumber(numbers[0]), parseNumber(numbers[1])};
}

Pose parsePose(std::string_view word) {
    const std::size_t mark = word.find('@');
    // Without '@' the turn is 0, and substr up to npos below still takes the whole word.
    const float degrees = mark == word.npos ? 0 : parseNumber(word.substr(mark + 1));
    return {parsePoint(word.substr(0, mark)), heading(degrees / 360 * fullTurn)};
}

}  // namespace ember
