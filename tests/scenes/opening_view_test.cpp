#include <gtest/gtest.h>

#include "scenes/battle/opening_view.h"

namespace ember {
namespace {

/// A map of 80 by 40 units seen whole at 2:1, with a bar along the bottom that may stand at the left or the right, and
/// a plate along the top in one place. Screen fractions and world units meet at 1/80 across and 1/40 up.
Field smallField(std::vector<std::vector<Vec2>> courses) {
    Field field{.courses = std::move(courses), .edgeBand = {0.01f, 0.02f}, .mapSize = {80, 40}, .aspect = 2};
    field.bars = {{{0.4f, 0.9f}, {0.6f, 1.01f}}};
    field.choices = {{{{0.0f, -0.01f}, {0.3f, 0.1f}}, {{0.7f, -0.01f}, {1.0f, 0.1f}}}};
    return field;
}

/// A straight road from `from` to `to`, a point every half unit.
std::vector<Vec2> road(Vec2 from, Vec2 to) {
    std::vector<Vec2> points;
    const int steps = static_cast<int>(distance(from, to) * 2);
    for (int step = 0; step <= steps; ++step) points.push_back(mix(from, to, static_cast<float>(step) / steps));
    return points;
}

constexpr MapView whole{{0, 0}, 20};

TEST(OpeningView, ARoadMayRunUnderABarOnlyWhereItCrossesTheEdgeThatTheBarStandsOn) {
    const Rect plate{{0.4f, 0.9f}, {0.6f, 1.01f}};
    const Rect floating{{0.4f, 0.5f}, {0.6f, 0.6f}};
    struct Case {
        const char* what;
        std::vector<Vec2> course;
        Rect bar;
        bool hidden;
    };
    const Case cases[]{
        {"coming down through the plate", road({0, 30}, {0, -10}), plate, false},
        {"coming on at a slant", road({-6, 30}, {0, -10}), plate, false},
        {"along the top edge under the plate", road({-40, 19.5f}, {-2, 19.5f}), plate, true},
        {"coming down beside the plate", road({-20, 30}, {-20, 0}), plate, false},
        {"under a bar that stands on no edge", road({0, -30}, {0, 10}), floating, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Field field = smallField({each.course});
        const Hidden hidden = hiddenIn(field, std::span(&each.bar, 1), whole);
        EXPECT_EQ(hidden.roadPoints > 0, each.hidden) << hidden.roadPoints;
    }
}

TEST(OpeningView, AnEndOrATowerUnderABarOrOffTheScreenIsUnseen) {
    Field field = smallField({road({0, 30}, {0, 19})});
    const Rect plate = field.bars.front();
    EXPECT_EQ(hiddenIn(field, std::span(&plate, 1), whole).unseen, 1);
    field.courses = {road({0, 30}, {0, 0})};
    field.towers = {{0, 19}, {45, 0}, {10, 0}};
    EXPECT_EQ(hiddenIn(field, std::span(&plate, 1), whole).unseen, 2);
}

TEST(OpeningView, TheBarsTakeThePlacesThatHideNoRoadAndTheViewMovesOnlyWhereNoneDoes) {
    // The road begins near the bottom at the left: the bottom bar goes to the right, and the view stays.
    Field field = smallField({road({-30, -19}, {-30, 10})});
    Opening opening = chooseOpeningView(field, whole);
    EXPECT_EQ(opening, (Opening{whole, {1}}));
    EXPECT_TRUE(hiddenIn(field, {{field.bars.front(), field.choices[0][1]}}, opening.view).none());

    // Along the bottom edge under either place, then up to their ends: the nearest view that leaves the first
    // stretches below the screen is a little smaller and higher.
    field.courses.clear();
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec2>& course = field.courses.emplace_back(road({side * 36, -18.5f}, {side * 5, -18.5f}));
        std::ranges::copy(road({side * 5, -18.5f}, {side * 5, 0}), std::back_inserter(course));
    }
    opening = chooseOpeningView(field, whole);
    EXPECT_EQ(opening, (Opening{{{0, 1}, 19}, {0}}));
    EXPECT_TRUE(hiddenIn(field, {{field.bars.front(), field.choices[0][0]}}, opening.view, 1.2f).none());
    for (const std::vector<Rect>& places : field.choices)
        for (const Rect& place : places) EXPECT_FALSE(hiddenIn(field, {{field.bars.front(), place}}, whole).none());
}

TEST(OpeningView, KeepsAViewThatThePlayerChoseWhileItShowsEveryEndAndMovesOneThatDoesNot) {
    const Field field = smallField({road({-20, -13}, {-20, 10})});
    const MapView players{{4, 2}, 16};
    EXPECT_EQ(openingKeeping(field, players), (Opening{players, {1}}));
    // Too large for the map: as much of it as the camera may take.
    EXPECT_EQ(openingKeeping(field, {{0, 0}, 30}), (Opening{whole, {0}}));
    // The road's end lies beyond it.
    EXPECT_EQ(openingKeeping(field, {{20, 2}, 10}), std::nullopt);
}

}  // namespace
}  // namespace ember
