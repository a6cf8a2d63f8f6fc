/*
 * Checks that the sprites named in the sources and data tables are baked, that the baked pictures
 * can be found as bands, and that the sprite baker draws and refuses sheets as it should. The
 * first test searches text for quoted or delimited names and looks them up in the loaded sprites.
 * The baker's tests write a small SVG into a temporary folder, run the program on it and read
 * either the pictures or the complaint.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/render/bitmap.h"
#include "engine/render/png_bands.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(Sprites, EveryNameInTheCodeAndTheTablesIsBaked) {
    TestEngine engine;
    // The character after a name is only looked at and not consumed, so in a list like "ui/a ui/b"
    // the one space can end the first name and begin the second. It is captured all the same,
    // which is how a following brace is noticed.
    const std::regex name(R"([" >]((?:enemies|fx|icons|marks|towers|ui|weapons)/\w+)(?=([" <{])))");
    int checked = 0;
    for (const char* folder : {"src", "assets/data"}) {
        for (const auto& file : fs::recursive_directory_iterator(fs::path(SOURCE_FOLDER) / folder)) {
            if (!file.is_regular_file()) continue;
            const std::string text = readFile(file);
            for (std::sregex_iterator match(text.begin(), text.end(), name), end; match != end; ++match, ++checked) {
                const std::string sprite = (*match)[1];
                // These are completed at run time; an upgrade's icon by its state.
                const bool isStem =
                    sprite.ends_with('_') || (*match)[2] == "{" || file.path().filename() == "UpgradeData.xml";
                // A sprite drawn in stages has no picture under its bare name, only numbered ones
                // from "_0" on.
                const bool hasStages = hasSprite(sprite + "_0");
                // A stem passes as soon as one sprite is found for it, while a full name has to
                // exist itself or as stages.
                EXPECT_TRUE(isStem ? !spriteNames(sprite).empty() : hasSprite(sprite) || hasStages)
                    << sprite << " in " << file;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

TEST(Sprites, TheAtlasPagesAndTheLevelsPicturesDecodeInBands) {
    int pictures = 0;
    for (const char* folder : {"atlas", "levels"})
        for (const auto& file : fs::recursive_directory_iterator(bakedAssets() / folder))
            if (file.path().extension() == ".png") {
                EXPECT_TRUE(PngBands::find(file.path())) << file.path();
                ++pictures;
            }
    // Only .png files count, so folders left empty by a failed bake do not pass unnoticed.
    EXPECT_GT(pictures, 20);
}

class SpriteBaker : public testing::Test {
protected:
    /// Draws a sheet of these elements. Returns the baker's complaint, which is empty if it succeeded.
    std::string draw(std::string_view elements) {
        // The elements are wrapped as they stand, so a tag left open inside them meets the closing
        // svg tag and makes the sheet malformed.
        std::ofstream(folder / "sheet.svg") << "<svg>" << elements << "</svg>";
        const auto command = fmt::format("cd '{}' && '{}' draw sheet.svg drawn 2>errors", folder.path().string(),
                                         (bakedAssets().parent_path() / "bake/bake_sprites").string());
        return std::system(command.c_str()) == 0 ? "" : readFile(folder / "errors");
    }

    TempFolder folder;
};

TEST_F(SpriteBaker, MakesOneSpritePerFrameWithItsOwnValuesAndMirroredParts) {
    // The box runs from x = -2 to 2 and is one unit high, giving four pixels. The bar at x = 1
    // fills the last pixel and its mirror image the first. Frame a takes red and b blue; c has no
    // third choice and stays blue, and it alone gets the green pixel at x = 0, the third.
    ASSERT_EQ(draw(R"(<g id="bar_{}" data-frames="a b c" data-box="-2 0 4 1">
                        <rect data-mirror="" x="1" width="1" height="1" fill="{#f00|#00f}"/>
                        <rect data-only="c" width="1" height="1" fill="#0f0"/></g>)"),
              "");
    const auto colours = [&](std::string_view sprite) {
        const Bitmap picture = Bitmap::load(folder / fmt::format("drawn/{}.png", sprite));
        std::string row;
        for (int x = 0; x < picture.width(); ++x) {
            const auto pixel = picture.at(x, 0);
            // The first channel that is not zero names the pixel, so this works only for pure red,
            // green and blue.
            row += pixel.a == 0 ? '.' : pixel.r ? 'R' : pixel.g ? 'G' : 'B';
        }
        return row;
    };
    EXPECT_EQ(colours("bar_a"), "R..R");
    EXPECT_EQ(colours("bar_b"), "B..B");
    EXPECT_EQ(colours("bar_c"), "B.GB");
}

TEST_F(SpriteBaker, RefusesAFaultySheetByName) {
    // The rectangle at x = 9 lies outside its 4 by 4 picture. In the last case the id has no
    // placeholder, so both frames would be called "a".
    const std::pair<const char*, const char*> cases[] = {
        {R"(<g id="a" data-size="4 4">)", "mismatch"},
        {R"(<filter><feDropShadow/></filter>)", "feDropShadow"},
        {R"(<use id="a" data-size="4 4" href="#gone"/>)", R"(sprite "a": nothing has the id "gone")"},
        {R"x(<rect id="a" data-size="4 4" fill="url(#gone)"/>)x", R"(nothing has the id "gone")"},
        {R"(<rect id="a" data-size="4 4" x="9" width="1" height="1"/>)", "nothing is drawn"},
        {R"(<g id="a" data-box="4 4"/>)", "needs 4 numbers"},
        {R"(<g id="a" data-frames="1 2" data-size="4 4"/>)", "given twice"},
    };
    for (const auto& [elements, complaint] : cases)
        EXPECT_THAT(draw(elements), AllOf(HasSubstr("sheet.svg"), HasSubstr(complaint)));
}

}  // namespace
}  // namespace ember
