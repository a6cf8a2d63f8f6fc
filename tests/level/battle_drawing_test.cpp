#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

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

/// A frame drawn with one of the draw list's settings changed, which is then put back.
template <class Setting>
Bitmap drawnWith(TestGame& game, Setting& setting, Setting value) {
    const Setting before = std::exchange(setting, value);
    Bitmap picture = game.picture();
    setting = before;
    return picture;
}

/// A crowded battle of a small and of the largest map, drawn with a setting as it is and as its reference.
template <class Setting>
void expectTheSameFrames(Setting& setting, Setting value, Setting reference) {
    const struct {
        const char* level;
        int enemies;
        int towers;
    } battles[]{{"Level 01", 20, 10}, {"Level 12", 300, 60}};
    for (const auto& [level, enemies, towers] : battles) {
        TestGame game;
        openCrowdedBattle(game, level, enemies, towers, 120);
        const Bitmap drawn = drawnWith(game, setting, value);
        const Difference difference = between(drawn, drawnWith(game, setting, reference));
        EXPECT_EQ(difference.beyondRounding, 0) << level << ": channels differ by up to " << difference.largest;
        EXPECT_LE(difference.largest, rounding) << level;
    }
}

TEST(BattleDrawing, SpritesCutToWhatShowsOfThemDrawTheFrameThatWholeSpritesDraw) {
    expectTheSameFrames(DrawList::cutting, DrawList::Cutting::Outlines, DrawList::Cutting::Whole);
}

TEST(BattleDrawing, CopiesChosenForEachShapeDrawTheFrameThatTheDriverChoosingForEachBlockDraws) {
    expectTheSameFrames(DrawList::copies, DrawList::Copies::Shape, DrawList::Copies::Driver);
}

}  // namespace
}  // namespace ember
