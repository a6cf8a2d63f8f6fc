#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/draw_list.h"
#include "support/crowded_battle.h"
#include "support/test_game.h"

namespace ember {
namespace {

/// How far a frame is from another: the largest difference of a channel, and the pixels that differ by more than the
/// rounding of a triangle's other corners can explain.
struct Difference {
    int largest = 0;
    int beyondRounding = 0;
};

/// Two ways of cutting the same triangles into pieces sample the atlas at points a rounding apart.
constexpr int rounding = 2;

Difference between(const Bitmap& a, const Bitmap& b) {
    Difference difference;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Pixel p = a.pixels()[i], q = b.pixels()[i];
        const int largest =
            std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        difference.largest = std::max(difference.largest, largest);
        difference.beyondRounding += largest > rounding;
    }
    return difference;
}

Bitmap drawnWith(TestGame& game, DrawList::Cutting cutting) {
    DrawList::cutting = cutting;
    Bitmap picture = game.picture();
    DrawList::cutting = DrawList::Cutting::Outlines;
    return picture;
}

Bitmap drawnWith(TestGame& game, DrawList::Copies copies) {
    DrawList::copies = copies;
    Bitmap picture = game.picture();
    DrawList::copies = DrawList::Copies::Shape;
    return picture;
}

TEST(BattleDrawing, SpritesCutToWhatShowsOfThemDrawTheFrameThatWholeSpritesDraw) {
    const struct {
        const char* level;
        int enemies;
        int towers;
    } battles[]{{"Level 01", 20, 10}, {"Level 12", 300, 60}};
    for (const auto& [level, enemies, towers] : battles) {
        TestGame game;
        openCrowdedBattle(game, level, enemies, towers, 120);
        const Bitmap cut = drawnWith(game, DrawList::Cutting::Outlines);
        const Bitmap whole = drawnWith(game, DrawList::Cutting::Whole);
        const Difference difference = between(cut, whole);
        EXPECT_EQ(difference.beyondRounding, 0) << level << ": channels differ by up to " << difference.largest;
        EXPECT_LE(difference.largest, rounding) << level;
    }
}

TEST(BattleDrawing, CopiesChosenForEachShapeDrawTheFrameThatTheDriverChoosingForEachBlockDraws) {
    const struct {
        const char* level;
        int enemies;
        int towers;
    } battles[]{{"Level 01", 20, 10}, {"Level 12", 300, 60}};
    for (const auto& [level, enemies, towers] : battles) {
        TestGame game;
        openCrowdedBattle(game, level, enemies, towers, 120);
        const Bitmap chosen = drawnWith(game, DrawList::Copies::Shape);
        const Bitmap byDriver = drawnWith(game, DrawList::Copies::Driver);
        const Difference difference = between(chosen, byDriver);
        EXPECT_EQ(difference.beyondRounding, 0) << level << ": channels differ by up to " << difference.largest;
        EXPECT_LE(difference.largest, rounding) << level;
    }
}

}  // namespace
}  // namespace ember
