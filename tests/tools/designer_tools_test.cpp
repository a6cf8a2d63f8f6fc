/*
 * Runs the designer's tools as components inside a test engine and checks what they leave behind:
 * mask and level files, path points, positions, counters. Such a tool is added to an object of its
 * own, given its inputs, and does its work in the frames that the test then runs, so inputs must
 * be set before the first frame. The engine's data folder is a temporary one. Triangulation, the
 * atlas and the pixel turns are plain code and are tested without an engine.
 */
#include <gmock/gmock.h>

#include "engine/format/parse.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"
#include "tools/atlas/sp_atlas.h"
#include "tools/create_mesh_from_pc2d.h"
#include "tools/generate_level.h"
#include "tools/mask_writers.h"
#include "tools/paths/draw_path.h"
#include "tools/paths/path_manager.h"
#include "tools/paths/unit_enemy_move.h"
#include "tools/trials/timing_trials.h"

namespace ember {
namespace {

using testing::MatchesRegex;

struct DesignerTools : testing::Test {
    // The body runs once both members exist, so the engine is already up when its data folder is
    // redirected.
    DesignerTools() { folders().data = data.path(); }

    template <class T>
    T& add() {
        return createObject("tool").add<T>();
    }

    // Declared before the engine and so destroyed after it: the folder is still there while the
    // engine shuts down.
    TempFolder data;
    TestEngine game;
};

// A cell lies in byte row * 128 + x / 8, at bit x % 8, with row 0 at the bottom of the picture.
// Pixel (9, 1022) is row 1, so byte 129 and bit 1, which is 0x02. The picture is white throughout,
// so the bits can come from alpha alone, and an alpha of 1 is enough.
TEST_F(DesignerTools, TheMaskCountsBitsFromTheLowestAndRowsFromTheBottom) {
    makeFolder(data / "!EditorFiles");
    Bitmap& picture = add<CreateBinaryData>().texture = Bitmap(1024, 1024, {255, 255, 255, 0});
    picture.at(0, 1023).a = 1;
    picture.at(9, 1022).a = 255;
    picture.at(1023, 0).a = 128;
    game.frame();

    // 1024 * 1024 / 8 gives 131072 bytes of cells; one more zero byte closes the file.
    std::string expected(131'073, '\0');
    expected[0] = '\x01';
    expected[129] = '\x02';
    expected[131'071] = '\x80';
    EXPECT_TRUE(readFile(data / "!EditorFiles/BinaryGrid.bytes") == expected);
}

TEST_F(DesignerTools, APictureOfAnotherSizeLeavesTheOldMaskAlone) {
    makeFolder(data / "!EditorFiles");
    writeFile(data / "!EditorFiles/BinaryGrid.bytes", "old");
    add<CreateBinaryData>().texture = Bitmap(2048, 1024);
    add<test>().texture = Bitmap(1024, 1024);
    game.frame();
    EXPECT_TRUE(logWatch().takeErrors("instead of 1024 by"));
    EXPECT_EQ(readFile(data / "!EditorFiles/BinaryGrid.bytes"), "old");
    EXPECT_FALSE(exists(data / "byteGrid.bin"));

    add<test>().texture = Bitmap(1024, 768);
    game.frame();
    // 1024 * 768 / 8 is 98304, and again one byte more. This tool wants 768 rows, which is why the
    // square picture above was refused.
    EXPECT_EQ(file_size(data / "byteGrid.bin"), 98'305u);
}

TEST_F(DesignerTools, TheGeneratorWritesItsWavesAndRoads) {
    const auto workingFolder = std::filesystem::current_path();
    makeFolder(data / "Assets");
    // The generator writes relative to the working folder, which belongs to the whole process. It
    // is put back right after the frame, before an ASSERT can leave the test early.
    std::filesystem::current_path(data.path());
    add<GenerateLevel>();
    game.frame();
    std::filesystem::current_path(workingFolder);

    const std::string waveFile = readFile(data / "Assets/LEVEL_GENERATE_WAVE.TXT");
    const auto waves = split(trimmed(waveFile), '\n');
    ASSERT_EQ(waves.size(), 44u);
    // Each wave names two to five units, numbered from 1 to 99 without a leading zero.
    for (const auto line : waves)
        EXPECT_THAT(line, MatchesRegex("arrayWaves\\[0].WAVES\\[[0-9]+] \t= \"[1-9][0-9]?(,[1-9][0-9]?){1,4}\";"));
    // The last wave is fixed but for the order of its two units.
    EXPECT_THAT(waves[43], MatchesRegex(".*\\[43].*\"(27,26|26,27)\";"));

    const std::string roadFile = readFile(data / "Assets/LEVEL_GENERATE_ROAD_3.TXT");
    const auto flags = split(trimmed(roadFile), '\n');
    ASSERT_EQ(flags.size(), 30u);
    EXPECT_THAT(flags[29], MatchesRegex("THE_WAVES_PATH\\[29,3] \t= [01];"));
}

TEST(Triangulation, TheTrianglesOfAConcaveOutlineCoverExactlyItsArea) {
    std::vector<Vec2> horseshoe{{0, 0}, {1.5f, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The reversal in the loop's step gives the second round the opposite winding.
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(horseshoe)) {
        const std::vector<int> triangles = triangulate(horseshoe);
        float area = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const Vec2 ab = horseshoe[triangles[i + 1]] - horseshoe[triangles[i]];
            const Vec2 ac = horseshoe[triangles[i + 2]] - horseshoe[triangles[i]];
            // Areas are added without their sign, so a triangle that overlaps another or spills
            // into the notch pushes the sum above 7 instead of cancelling out.
            area += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
        }
        EXPECT_FLOAT_EQ(area, 7);
    }
}

TEST_F(DesignerTools, ThePreviewPassesThroughItsPoints) {
    const auto& path = add<DrawPath>();
    game.frame();
    ASSERT_EQ(path.controlPoints.size(), 1026u);
    EXPECT_EQ(path.controlPoints.front(), Vec3(1.44375f, 5.1125f, 0));
    // The curve has 25 steps from one input point to the next, so point 175 falls on input 7.
    EXPECT_EQ(path.controlPoints[25 * 7], Vec3(Vec2(path.inputPoints[7]), 0));
    EXPECT_EQ(path.controlPoints.back(), Vec3(Vec2(path.inputPoints.back()), 0));
}

TEST_F(DesignerTools, AMoverFacesItsWayAndStopsAtTheLastPointButOne) {
    auto& path = add<PathManager>();
    path.pointsEqual = {{-10, 0}, {0, 0}, {10, 0}, {20, 0}};
    auto& mover = add<UnitEnemyMove>();
    mover.pathManager = path;
    game.wait(12.5f);
    EXPECT_NEAR(mover.object().position().x, 5, 0.01f);
    // Heading along positive x reads as 270 degrees. Once the mover has arrived, its angle is back
    // at 0.
    EXPECT_NEAR(mover.object().angle(), 270, 0.01f);
    game.wait(13);
    EXPECT_EQ(mover.object().position(), Vec2(10, 0));
    EXPECT_EQ(mover.object().angle(), 0);

    add<UnitEnemyMove>();
    game.frames(3);
    // Three frames without a path give one error, not one a frame.
    EXPECT_EQ(logWatch().errors().size(), 1u);
    EXPECT_TRUE(logWatch().takeErrors("pathManager == null"));
}

TEST_F(DesignerTools, TheTrialsKeepTime) {
    const auto& counters = add<testRoutine>();
    auto& timer = add<TimerOut>();
    timer.minutesTimer = 1;
    game.wait(1);
    // One second holds 50 steps of 0.02 s.
    EXPECT_EQ(counters.counter_Update, 50);
    EXPECT_EQ(counters.counter_Routine_return, 50);
    EXPECT_EQ(counters.counter_Routine_WaitForEndOfFrame, 51);
    EXPECT_EQ(timer.secondsLeft, -1);
    game.wait(65);
    EXPECT_FALSE(timer.run);
    EXPECT_EQ(timer.secondsLeft, 0);
}

TEST(SpAtlas, EverySpriteKeepsItsOwnPixels) {
    Random random(7);
    SpAtlas atlas{.defaultPadStyle = SpPadStyle::Edge};
    // The shade is also the sprite's index, so a pixel's red value tells which sprite it came
    // from.
    for (std::uint8_t shade = 0; shade < 60; ++shade) {
        const SpPixels block(random.range(1, 40), random.range(1, 40), {shade, 0, 0, 255});
        atlas.add(std::to_string(shade), block.padded(3, SpPadStyle::Transparent));
    }
    atlas.rebuild();

    EXPECT_LE(atlas.width * atlas.height, 256 * 256);
    for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
        const PixelRect area = atlas.sprites[i].area;
        // The 3 transparent pixels added on either side are trimmed off again, 6 in all.
        EXPECT_EQ(area.width, atlas.sources[i].pixels.width() - 6);
        EXPECT_EQ(atlas.sprites[i].pivot, Vec2(0.5f));
        // Runs from -1 up to and including the size, one pixel beyond the sprite on every side:
        // edge padding must repeat the sprite's own colour there.
        for (int row = -1; row <= area.height; ++row)
            for (int x = -1; x <= area.width; ++x) ASSERT_EQ(atlas.texture.at(area.left + x, area.top + row).r, i);
    }
}

TEST(SpPixels, ACornerGoesWhereEachTurnAndFlipSendsIt) {
    // Unequal sides, so that a turn that forgets to swap width and height cannot pass.
    SpPixels picture(3, 2);
    picture.at(0, 0).a = 255;
    EXPECT_EQ(picture.rotatedClockwise().at(1, 0).a, 255);
    EXPECT_EQ(picture.flippedHorizontally().at(2, 0).a, 255);
    EXPECT_EQ(picture.flippedVertically().at(0, 1).a, 255);
}

}  // namespace
}  // namespace ember
