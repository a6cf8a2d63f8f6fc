/*
 * Tests the two texts that a level is made from, the layout plan and the wave script. Good input
 * is judged by its outcome: whether chosen points can be built on, and how many enemies of what
 * health come out. Bad input has to throw with a message that names the offending value. The cases
 * stay short because `layOut` changes a plan that works, and the scripts share one small roster
 * and two roads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "terrain/layout/layout.h"
#include "terrain/wave_script.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const Roster roster{{"Tank", {"GROUND", 450, 2, 2}}, {"Scout", {"GROUND", 28, 3, 1}}, {"Jet", {"AIR", 130, 4, 2}}};
// `Road` leaves its kind at the default, which the error for the Jet calls GROUND.
const std::vector<Road> roads{{.name = "Road"}, {.name = "Sky", .kind = RoadKind::air}};

/// A straight road across a meadow, with the entries of `changes` in place of its own.
Layout layOut(const char* changes) {
    auto level = nlohmann::json::parse(
        R"({"name": "Test", "landscape": "meadow", "height": 36, "timeCap": 60,
            "roads": [{"name": "Road", "paved": true, "points": "-35,0 20,0"}]})");
    // Replaces whole entries at the top level: a case that gives "roads" loses the road above, and
    // any other case keeps it.
    level.update(nlohmann::json::parse(changes));
    const PropCatalogue props(R"(
        prop base
          box 0,0 6,6 1,1 #808080 plain
        prop harbour
          with base 5,0
        prop shed
          gable 0,0 6,1 1,2 #808080 tiles
        prop field
          box 0,0 4,4 0,0 #808080 furrows)");
    // Nothing is caught here, so the exception for a bad plan reaches the test that waits for it.
    return {parseLevelPlan(level.dump()), props};
}

TEST(Layout, TowersStandOnlyOnOpenGround) {
    const Layout layout = layOut(R"({
        "lakes": ["-30,3 -14,3 -14,17 -30,17"], "islands": ["-25,7 -19,7 -19,13 -25,13"],
        "plateaus": ["-30,-2 -14,-2 -14,-17 -30,-17"], "crags": ["-10,-3 2,-3 2,-15 -10,-15"],
        "props": {"shed": "0,6@90", "field": "10,5"}})");
    // Several points sit close to an edge. Beside the road along y = 0, 1.5 is still blocked and
    // 2.2 is free. The shed is longer in x until its turn by 90 degrees, so (0, 8.5) is blocked
    // and (2.5, 6) is free; unturned, the two would swap.
    const struct {
        const char* what;
        vec2 at;
        bool buildable;
    } places[] = {
        {"road", {5, 1.5f}, false},      {"verge", {5, 2.2f}, true},  {"base", {22, 2.5f}, false},
        {"lake", {-16.5f, 10}, false},   {"island", {-22, 10}, true}, {"cliff", {-22, -3.3f}, false},
        {"plateau", {-22, -6.5f}, true}, {"crag", {-4, -9}, false},   {"turned shed", {0, 8.5f}, false},
        {"beside it", {2.5f, 6}, true},  {"field", {10, 5}, true},
    };
    for (const auto& place : places) EXPECT_EQ(layout.clearance(place.at) > 0, place.buildable) << place.what;
}

TEST(Layout, RejectsABadPlanByTheOffendingValue) {
    // Each case spoils one thing. The shed at (0, 1) lies on the road along y = 0, and a road from
    // x = -20 begins in view, while the others begin at -35.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"landscape": "moon"})", "\"moon\" is none of"},
        {R"({"forest": "0,0~3"})", "\"forest\" is none of"},
        {R"({"lakes": ["0,0 5,x 5,5"]})", "\"x\" is not a number"},
        {R"({"props": {"castle": "0,9"}})", "unknown prop \"castle\""},
        {R"({"props": {"shed": "0,1"}})", "\"Road\" runs into a prop"},
        {R"({"roads": [{"name": "A", "points": "-20,0 20,0"}]})", "\"A\" starts in sight"},
        {R"({"roads": [{"name": "A", "points": "-35,0 9,0"}, {"name": "A", "points": "-35,0 9,0"}]})",
         "two roads \"A\""},
        {R"({"roads": [{"name": "A", "kind": "sea", "points": "-35,0 20,0"}]})", "\"A\" runs aground"},
        {R"({"roads": [{"name": "A", "kind": "air", "points": "-35,0 20,0"}]})", "where no base is"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { layOut(bad.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
}

TEST(WaveScript, TheGameArrivesAtTheScriptsCountsAndFactors) {
    // The factor doubles from wave to wave, 1, 2 and 4, where an even rise would give 2.5 in the
    // middle. The Tank's own "health 3" multiplies the 2 of its wave to 6.
    const WaveScript script(
        "health 1 to 4\n"
        "wave Road: 1 Scout  // a comment\n"
        "wave Road: 7 Tank health 3\n"
        "wave Sky: 100 Jet | Road rand: 25 Scout\n",
        roads, roster);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(script.waveDocument().c_str()));

    std::vector<std::pair<float, float>> countsAndHealth;
    for (const pugi::xpath_node& found : document.select_nodes("//enemygroup")) {
        const pugi::xml_node group = found.node();
        const float health = roster.at(group.attribute("name").value()).health;
        // Rounding up means that the written `ccount` must not come out above the intended number:
        // 7 may come back as 6.99, but 7.01 would make 8 enemies.
        countsAndHealth.emplace_back(std::ceil(group.attribute("ccount").as_float() * (100 / health)),
                                     group.attribute("chealth").as_float());
    }
    // There are four groups but three waves, since the bar puts two roads into the same wave.
    EXPECT_EQ(script.waveCount(), 3);
    EXPECT_EQ(countsAndHealth, (std::vector<std::pair<float, float>>{{1, 1}, {7, 6}, {100, 4}, {25, 4}}));
}

TEST(WaveScript, RejectsWhatTheGameCouldNotSpawn) {
    // The blank line in the second case shows that line numbers count the script's lines as
    // written, empty ones included.
    const std::pair<const char*, const char*> cases[] = {
        {"health 1 to 2", "there is no wave"},
        {"wave Road: 1 Tank\n\nwave", "line 3: wave 2 has no enemy"},
        {"wave Road:", "\"Road\" has no enemy"},
        {"wave Lane: 1 Tank", "unknown road \"Lane\""},
        {"wave Road: 1 Dragon", "unknown enemy \"Dragon\""},
        {"kind Dragon health 2", "unknown enemy \"Dragon\""},
        {"wave Road: 1 Jet", "Jet cannot use the GROUND road"},
        {"wave Road: 0 Tank", "0 is not above 0"},
        {"wave Road: 2 Tank as 7", "\"7\" is none of"},
        {"wave Road: 2 Tank every", "\"every\" has no value"},
        {"wave Road: 1 Tank | Road: 1 Scout", "\"Road\" is named twice"},
    };
    for (const auto& bad : cases) {
        // Constructing the script must be enough to throw, before any document is asked for. The
        // rest of the message is left open.
        EXPECT_THAT([&] { WaveScript(bad.first, roads, roster); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
}

}  // namespace
}  // namespace ember
