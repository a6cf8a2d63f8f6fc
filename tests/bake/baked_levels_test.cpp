/*
 * Checks the baked levels against rules that the game's design needs: evenly spaced lanes clear of
 * building ground, room for towers beside each road, and a campaign that leaves no enemy or
 * formation unused. `bakedLevels` loads the descriptions and build grids for all the tests, and
 * the first two put their questions about the ground to `isBuildable`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <set>

#include "terrain/layout/curve.h"
#include "terrain/text_file.h"
#include "terrain/wave_script.h"

namespace ember {
namespace {

using nlohmann::json;

const std::filesystem::path baked = BAKED_FOLDER;

/// A level's baked files, read the way the game reads them.
struct BakedLevel {
    json description;
    std::string grid;

    bool isBuildable(vec2 point) const {
        const vec2 size(description["size"][0].get<float>(), description["size"][1].get<float>());
        // The grid has 16 cells to a unit, with the level's middle at the origin: in a level 64
        // wide, x = 0 falls in column 512. Rounding down puts a point just past the left edge in
        // column -1, where truncation would take it into column 0.
        const glm::ivec2 cell = glm::floor((point + size / 2.f) * 16.f);
        if (cell.x < 0 || cell.y < 0 || cell.x >= 1024 || cell.y >= 1024) return false;
        // One bit for each cell, lowest bit first, in rows of 1024: cell (10, 1) has index 1034,
        // which is bit 2 of byte 129.
        return grid.at((cell.x + 1024 * cell.y) / 8) >> cell.x % 8 & 1;
    }

    bool fitsTower(vec2 point, float radius) const {
        // Samples eight points on the rim, 45 degrees apart, and then the centre; what lies
        // between them is not looked at.
        for (int eighth = 0; eighth < 8; ++eighth) {
            if (!isBuildable(point + heading(eighth * fullTurn / 8) * radius)) return false;
        }
        return isBuildable(point);
    }
};

std::vector<BakedLevel> bakedLevels() {
    std::vector<BakedLevel> levels;
    for (const auto& folder : std::filesystem::directory_iterator(baked / "levels")) {
        const json description = json::parse(readFile(folder.path() / "level.json"));
        levels.push_back({description, readFile(baked / description["buildGrid"].get<std::string>())});
    }
    // The tests loop over whatever was found, so an empty folder would let them pass without
    // checking anything.
    EXPECT_GE(levels.size(), 21u);
    return levels;
}

// Takes "1;2|3;4" to the points (1, 2) and (3, 4).
Curve pointsOf(const std::string& lane) {
    Curve points;
    for (const std::string& point : split(lane, "|")) {
        points.emplace_back(parseNumber(split(point, ";").at(0)), parseNumber(split(point, ";").at(1)));
    }
    return points;
}

TEST(BakedLevels, LanesAreEvenAndKeepOffBuildingGround) {
    for (const BakedLevel& level : bakedLevels()) {
        for (const json& road : level.description["roads"]) {
            SCOPED_TRACE(level.description["name"].dump() + road["name"].dump());
            for (const json& lane : road["lanes"]) {
                const Curve points = pointsOf(lane);
                // Starting at 1 leaves out the first stretch, which may have another length. The
                // last point only closes the stretch before it.
                for (std::size_t i = 1; i + 1 < points.size(); ++i) {
                    EXPECT_NEAR(glm::distance(points[i], points[i + 1]), 1, 0.1);
                    // Aircraft may cross building ground, so just their spacing matters.
                    if (road["kind"] == "AIR") continue;
                    const vec2 flank = leftOf(directionAt(points, i)) * 0.8f;
                    EXPECT_FALSE(level.isBuildable(points[i] + flank) || level.isBuildable(points[i] - flank))
                        << points[i].x << "," << points[i].y;
                }
            }
        }
    }
}

TEST(BakedLevels, EveryRoadHasRoomForADefenceInTheOpeningView) {
    constexpr float towerRadius = 1.4f, shortestRange = 7;
    constexpr Bounds clearOfBars{{-27, -12}, {31, 15}};
    for (const BakedLevel& level : bakedLevels()) {
        for (const json& road : level.description["roads"]) {
            const Curve lane = pointsOf(road["lanes"][0]);
            Curve towers;
            Raster<char>(clearOfBars, 2).forEach([&](int, vec2 place) {
                const auto isWithin = [&](float reach) {
                    return [=](vec2 p) { return glm::distance(p, place) < reach; };
                };
                // Takes each place that fits as soon as it comes up, with centres at least 2.8
                // apart. Another order might pack more, so the count is a number that surely fits,
                // not the greatest possible.
                if (level.fitsTower(place, towerRadius) && std::ranges::any_of(lane, isWithin(shortestRange)) &&
                    std::ranges::none_of(towers, isWithin(2 * towerRadius))) {
                    towers.push_back(place);
                }
            });
            EXPECT_GE(towers.size(), 10u) << level.description["name"] << road["name"];
        }
    }
}

TEST(BakedLevels, TheCampaignUsesEveryEnemyModeAndFormation) {
    std::map<std::string, std::set<std::string>> used;
    for (const BakedLevel& level : bakedLevels()) {
        pugi::xml_document waves;
        ASSERT_TRUE(waves.load_file((baked / level.description["waves"].get<std::string>()).c_str()));
        // Collects the attributes of all enemy groups, so that `used` maps an attribute's name to
        // its distinct values over all levels.
        for (const pugi::xpath_node& found : waves.select_nodes("//enemygroup/@*")) {
            used[found.attribute().name()].insert(found.attribute().value());
        }
    }
    for (const auto& [kind, facts] : parseRoster(readFile(ENEMY_TABLE)))
        EXPECT_TRUE(used["name"].contains(kind)) << kind;
    // A set is sorted and `ElementsAre` compares it whole, so a missing value fails and so does an
    // unexpected one.
    EXPECT_THAT(used["type"], testing::ElementsAre("line", "parallel", "rand"));
    EXPECT_THAT(used["position"], testing::ElementsAre("2", "3", "4", "5", "6", "rand"));
}

}  // namespace
}  // namespace ember
