/*
 * Parses level.json into a LevelPlan and refuses values that the layout could not use. The
 * settings are read first, because the roads are checked against the map they define. Lines and
 * outlines go from text to corners to rounded curves; roads and rivers are also resampled and may
 * be bent by noise. Road::lane() later derives each lane from its road's centre. Required keys are
 * read with at(), which throws when one is missing, optional ones with value() and a default.
 */
#include "terrain/layout/level_plan.h"

#include <nlohmann/json.hpp>

#include "terrain/text_file.h"

namespace ember {
namespace {

using nlohmann::json;

constexpr float mapWidth = 64;

// An unknown key is rejected, so a misspelt optional one cannot pass for one left out.
void checkKeys(const json& object, std::initializer_list<std::string_view> known) {
    for (const auto& entry : object.items()) parseChoice(entry.key(), known);
}

Curve parseCorners(const std::string& text, std::size_t fewest) {
    Curve corners;
    for (const std::string& word : split(text)) corners.push_back(parsePoint(word));
    if (corners.size() < fewest) reject("\"{}\" has fewer than {} points", text, fewest);
    // Rounding normalizes the way between neighbours, which fails at length zero. Outlines are
    // closed later by roundedOutline(), so they must not repeat their first point either.
    if (std::ranges::adjacent_find(corners) != corners.end() || corners.front() == corners.back()) {
        reject("\"{}\" repeats a point", text);
    }
    return corners;
}

/// Takes the ruler out of a line. The bend depends only on the place, so that roads which share a stretch still do.
Curve meandering(const Curve& line, float amount) {
    Curve curve = evenlySpaced(line, 0.25f);
    const vec2 end = curve.back();
    // The fade holds the last 2 units still, so the line ends where it was drawn, and allows the
    // full bend from 10 units on; at 6 it is half.
    for (vec2& point : curve) point += swirl(point * 0.11f) * amount * fade(2, 10, glm::distance(point, end));
    return curve;
}

Road parseRoad(const json& source, const Bounds& map) {
    checkKeys(source, {"name", "kind", "paved", "width", "lanes", "points"});
    // The kinds are listed in the order of RoadKind, because the position found is cast to it.
    Road road{
        .name = source.at("name"),
        .kind = RoadKind(parseChoice(source.value("kind", "ground"), {"ground", "air", "sea"})),
        .paved = source.value("paved", false),
        .width = source.value("width", 3.7f),
        .laneCount = source.value("lanes", 3),
    };
    if (road.laneCount < 1 || road.laneCount > 5) reject("road \"{}\" has {} lanes", road.name, road.laneCount);

    Curve corners = parseCorners(source.at("points"), 2);
    // The start must lie a unit or more off the map in x or y: with the side edge at 32, x = 33
    // passes and 32.5 alone does not.
    if (glm::all(glm::lessThan(glm::abs(corners.front()), map.high + 1.f))) {
        reject("road \"{}\" starts in sight, at {},{}", road.name, corners.front().x, corners.front().y);
    }
    // The last bend keeps its distance, so that the road meets the gate squarely.
    const vec2 end = corners.back(), lastLeg = end - corners[corners.size() - 2];
    // The extra corner lies 2 units before the end, or at 0.4 of a leg shorter than 5: a leg of 4
    // gets it at 1.6. An arc never passes the middle of its way, so the bend before it is over by
    // then.
    corners.insert(corners.end() - 1, end - lastLeg * glm::min(0.4f, 2 / glm::length(lastLeg)));
    const float widestBend = road.kind == RoadKind::air ? 12 : road.paved ? 3.5f : 5.5f;
    road.centre = meandering(roundedLine(corners, widestBend), road.kind == RoadKind::ground && !road.paved ? 1.1f : 0);
    return road;
}

std::vector<Curve> parseOutlines(const json& level, const char* key) {
    std::vector<Curve> outlines;
    for (const json& text : level.value(key, json::array())) outlines.push_back(roundedOutline(parseCorners(text, 3)));
    return outlines;
}

std::vector<Patch> parsePatches(const json& level, const char* key) {
    std::vector<Patch> patches;
    for (const std::string& word : split(level.value(key, ""))) {
        const std::vector<std::string> parts = split(word, "~");
        if (parts.size() != 2) reject("\"{}\" is not a patch x,y~radius", word);
        patches.push_back({parsePoint(parts[0]), parseNumber(parts[1])});
    }
    return patches;
}

void parseSettings(const json& level, LevelPlan& plan) {
    plan.name = level.at("name");
    // Renaming a level changes the seed, and with it the noise, the rocks, the trees and the build
    // grid.
    for (const char letter : plan.name) plan.seed = scramble(plan.seed, letter);
    plan.landscapeName = level.at("landscape");
    // Must keep the order of Landscape, whose values also index the tables of weather and
    // wildness.
    plan.landscape = Landscape(parseChoice(plan.landscapeName, {"meadow", "desert", "snow", "coast", "ash"}));

    const int height = level.at("height");
    // An even height puts both edges on whole units: 40 gives -20 to 20.
    if (height < 36 || height > 48 || height % 2 != 0) reject("the height {} is not an even 36 to 48", height);
    plan.map = {-vec2(mapWidth, height) / 2.f, vec2(mapWidth, height) / 2.f};

    plan.cameraPosition = parsePoint(level.value("cameraPosition", "0,0"));
    plan.cameraSize = level.value("cameraSize", 18.f);
    plan.cameraEffect = level.value("cameraEffect", "none");
    parseChoice(plan.cameraEffect, {"none", "slow", "shake-or-slow"});
    plan.timeCap = level.at("timeCap");
    plan.waveAddress = level.value("waveAddress", "");
}

}  // namespace

Curve Road::lane(int index) const {
    constexpr float vehicleWidth = 2.2f;
    // Lanes 0 to 4 get the ranks 0, 1, -1, 2, -2, positive ones to the left.
    const int rank = (index + 1) / 2 * (index % 2 == 1 ? 1 : -1);
    // Keeps the outermost vehicle on the road: a width of 3.7 with 3 lanes gives 0.75, and half a
    // vehicle more makes 1.85, half the road. On a road no wider than a vehicle the lanes
    // coincide.
    const float gap = glm::max(width - vehicleWidth, 0.f) / 2 / std::max(laneCount / 2, 1);
    // Resampled after the shift, which stretches the outside of a bend and shortens the inside.
    Curve points = evenlySpaced(shifted(centre, rank * gap), 1);
    points.insert(points.begin(), 2.f * points[0] - points[1]);
    points.push_back(2.f * points.back() - points[points.size() - 2]);
    return points;
}

LevelPlan parseLevelPlan(std::string_view text) {
    const json level = json::parse(text);
    checkKeys(level, {"name", "idea", "landscape", "height", "cameraPosition", "cameraSize", "cameraEffect", "timeCap",
                      "waveAddress", "roads", "rivers", "lakes", "islands", "plateaus", "crags", "forests", "boulders",
                      "props"});
    LevelPlan plan;
    parseSettings(level, plan);

    for (const json& source : level.at("roads")) {
        Road road = parseRoad(source, plan.map);
        if (std::ranges::count(plan.roads, road.name, &Road::name) > 0) reject("there are two roads \"{}\"", road.name);
        plan.roads.push_back(std::move(road));
    }
    for (const json& river : level.value("rivers", json::array())) {
        checkKeys(river, {"width", "points"});
        plan.rivers.push_back(
            {meandering(roundedLine(parseCorners(river.at("points"), 2), 5.5f), 1.2f), river.at("width")});
    }
    plan.lakes = parseOutlines(level, "lakes");
    plan.islands = parseOutlines(level, "islands");
    plan.plateaus = parseOutlines(level, "plateaus");
    plan.crags = parseOutlines(level, "crags");
    plan.forests = parsePatches(level, "forests");
    plan.boulders = parsePatches(level, "boulders");

    // Kept in a variable because items() only refers to the object, and a temporary would be gone
    // before the loop runs.
    const json props = level.value("props", json::object());
    for (const auto& [name, places] : props.items()) {
        for (const std::string& place : split(places.get<std::string>()))
            plan.props.push_back({name, parsePose(place)});
    }
    return plan;
}

}  // namespace ember
