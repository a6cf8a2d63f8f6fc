/*
 * Checks how the text of a lane becomes a path, when the markers along the roads show, and where
 * the arrows for the coming wave stand. The first test builds a PathLevel by hand and has to call
 * Init() before it asks for points; the others look at the roads of a whole battle.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "level/paths/draw_cursor_path.h"
#include "level/paths/path_level.h"
#include "support/test_battle.h"

namespace ember {
namespace {

TEST(Road, ALaneRunsFromItsSecondPointToItsLastButOneWithEqualSharesForItsStretches) {
    TestEngine game;
    auto& road = createObject("Road").add<PathLevel>();
    road.PointsDataList = {"0;0|1;0|1;2|11;2|11;3"};
    road.Init();
    EXPECT_EQ(road.DistanceLength[0], 14);
    EXPECT_EQ(road.GetPoint(0, 0), Vec2(1, 0));
    // The lane is a Catmull-Rom curve with half of the range for each of its two stretches, though
    // they are 2 and 10 long. Midway in the first, x is (-0 + 9*1 + 9*1 - 11) / 16 = 0.4375.
    EXPECT_EQ(road.GetPoint(0.25f, 0), Vec2(0.4375f, 1));
    EXPECT_EQ(road.GetPoint(0.5f, 0), Vec2(1, 2));
    EXPECT_EQ(road.GetPoint(1, 0), Vec2(11, 2));

    // Three points leave no stretch with a neighbour on both sides, so Init() refuses the lane.
    road.PointsDataList.emplace_back("0;0|1;0|2;0");
    EXPECT_ANY_THROW(road.Init());
}

TEST(Road, MarkersShowUntilTheFirstWaveAndDoNotCrowd) {
    TestBattle game({.adjust = [](LevelPlan& plan) {
        for (auto& road : plan.roads) {
            road.lanes.clear();
            for (const float y : {0.0f, 2.5f}) road.lanes.push_back(fmt::format("-21;{0}|-20;{0}|20;{0}|21;{0}", y));
        }
    }});
    const EngineLevel& level = game.level();
    EXPECT_EQ(level.PathListGround.size(), 16u);
    EXPECT_EQ(level.PathListSea.size(), 8u);
    EXPECT_TRUE(game.isShown("Road marker"));
    game.callWave();
    EXPECT_FALSE(game.isShown("Road marker"));
}

TEST(Road, HoldingThePauseButtonForThreeSecondsDeletesTheMarkers) {
    TestBattle game;
    for (const float seconds : {2.8f, 3.1f}) {
        game.press(game.centreOf("Button_Pause"));
        game.wait(seconds);
        game.release();
        game.frame();
        EXPECT_EQ(game.isShown("Road marker"), seconds < 3);
    }
}

TEST(Road, ArrowsPointAtWhereTheComingWaveWillEnter) {
    TestBattle game({.waves = {sending(1) + sending(1, "Plane", "Air")}});
    const auto arrows = world().findAllByTag("CursorPath");
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_NEAR(arrows[0]->angle(), 90, 5);
    EXPECT_LT(arrows[0]->position().x, 300);
    EXPECT_GT(arrows[1]->position().y, arrows[0]->position().y);
    EXPECT_EQ(arrows[1]->get<DrawCursorPath>().CursorImage->sprite->name, "marks/arrow_air");
    game.callWave();
    EXPECT_FALSE(world().findByTag("CursorPath"));
}

}  // namespace
}  // namespace ember
