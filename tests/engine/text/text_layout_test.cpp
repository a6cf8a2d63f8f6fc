/*
 * Checks how text is broken into lines, shrunk, coloured, given its fonts and shown in a chosen
 * set of digits. The tests lay text out inside a running TestEngine and read the letters back,
 * mostly through linesOf(), which leaves positions aside and compares characters line by line.
 * Spaces yield no letters, so words on one line appear run together in the expected texts.
 */
#include <gmock/gmock.h>

#include "engine/text/text_layout.h"
#include "support/test_engine.h"

namespace ember {
namespace {

using testing::ElementsAre;

std::vector<std::u32string> linesOf(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    float baseline = INFINITY;
    for (const auto& letter : layout.letters) {
        // A letter whose baseline differs from the one before it opens a new line. The start value
        // of infinity matches no real baseline, so the first letter opens one too and back() has a
        // line to work on.
        if (letter.origin.y != std::exchange(baseline, letter.origin.y)) lines.emplace_back();
        lines.back() += letter.character;
    }
    return lines;
}

TEST(TextLayout, WrappingStartsAtTheEndWhereReadingStarts) {
    TestEngine game;
    const TextStyle style{.size = 20, .wraps = true, .shrinksTo = 1};
    const Rect narrow{{0, 0}, {20, 200}};
    EXPECT_THAT(linesOf(layOutText("one two\nтри", style, narrow)), ElementsAre(U"one", U"two", U"три"));
    // These are drawn forms, already in visual order, so reading starts at the right: the word at
    // the end of the string becomes the first line.
    EXPECT_THAT(linesOf(layOutText("\uFEB1\uFEB1 \uFE8F\uFE8F", style, narrow)),
                ElementsAre(U"\uFE8F\uFE8F", U"\uFEB1\uFEB1"));
}

TEST(TextLayout, ALongTextShrinksUntilItFitsAndSaysWhenItCannot) {
    TestEngine game;
    const TextLayout shrunk = layOutText("Flammenwerfer", {.size = 30}, {{0, 0}, {150, 40}});
    EXPECT_TRUE(shrunk.fits);
    // The lower bound matters as well: the text may shrink no further than it must to get inside
    // 150.
    EXPECT_THAT(shrunk.extent.x, testing::AllOf(testing::Gt(140), testing::Le(150)));
    EXPECT_FALSE(layOutText("Flammenwerfer", {.size = 30}, {{0, 0}, {50, 40}}).fits);
}

TEST(TextLayout, ColourTagsTintTheirLettersAndBrokenOnesAreShownAsText) {
    TestEngine game;
    const TextLayout layout = layOutText("a<color=#ff0000>b</color>c<color=#f\xff", {}, {{0, 0}, {500, 40}});
    // The finished tags leave no letters, so index 1 is b and index 2 is c, which has no colour of
    // its own. The unfinished tag is shown, with its invalid byte as the replacement character.
    EXPECT_THAT(linesOf(layout), ElementsAre(U"abc<color=#f\uFFFD"));
    EXPECT_EQ(layout.letters[1].color, Color::hex(0xff0000));
    EXPECT_FALSE(layout.letters[2].color);
}

TEST(TextLayout, AFontThatIsMissingIsNamedOnceAndTheOthersShowItsLetters) {
    const TempFolder assets;
    // Links everything but the fonts, so that the new folder can hold just the two regular ones
    // and both bold files are missing.
    for (const auto& entry : std::filesystem::directory_iterator(bakedAssets()))
        if (entry.path().filename() != "fonts")
            std::filesystem::create_directory_symlink(entry, assets / entry.path().filename());
    std::filesystem::create_directories(assets / "fonts");
    std::filesystem::copy(bakedAssets() / "fonts/Play-Regular.ttf", assets / "fonts");
    std::filesystem::copy(bakedAssets() / "fonts/NotoSansArabic-Regular.ttf", assets / "fonts");
    TestEngine game({.assets = assets.path()});

    // Laid out again in each of 100 frames, so an error logged at each attempt would be counted
    // 100 times. The width shows that letters are still drawn.
    for (int frame = 0; frame < 100; ++frame) {
        const TextLayout layout = layOutText("Bold \uFEB1", {.size = 20, .weight = Weight::Bold}, {{0, 0}, {500, 40}});
        ASSERT_GT(layout.extent.x, 40);
        game.frame();
    }
    for (const char* missing : {"Play-Bold.ttf", "NotoSansArabic-Bold.ttf"}) {
        EXPECT_EQ(
            std::ranges::count_if(logWatch().errors(),
                                  [&](const std::string& line) { return line.find(missing) != std::string::npos; }),
            1)
            << missing;
    }
    EXPECT_TRUE(logWatch().takeErrors("Cannot read the font"));
}

TEST(TextLayout, ShowsEveryDigitInTheChosenSetAndTheDecimalSeparatorOnlyInADecimalNumber) {
    TestEngine game;
    const auto shown = [](std::string_view text, const TextStyle& style = {}) {
        return linesOf(layOutText(text, style, {{0, 0}, {900, 40}})).at(0);
    };
    // The digit set outlives a single layout, so it is put back to '0' before anything is
    // compared.
    setShownDigits(U'\u06F0');
    const std::u32string persian = shown("12 \u0663\u06F4 x 0.5.");
    const std::u32string version = shown("1.0.3 07.03.2024 .5 5.");
    const std::u32string technical = shown("level-07/waves.xml 1.0.3 0.5 \u06F1", {.asWritten = true});
    setShownDigits(U'0');

    EXPECT_EQ(persian, U"\u06F1\u06F2\u06F3\u06F4x\u06F0\u066B\u06F5.");
    // None of these points becomes a decimal separator: they stand in a version, a date, or at the
    // edge of a number.
    EXPECT_EQ(version, U"\u06F1.\u06F0.\u06F3\u06F0\u06F7.\u06F0\u06F3.\u06F2\u06F0\u06F2\u06F4.\u06F5\u06F5.");
    EXPECT_EQ(technical, U"level-07/waves.xml1.0.30.5\u06F1");
    // The set works the other way too: Persian 1 and Arabic 2 come out as "12", followed by "0.5".
    EXPECT_EQ(shown("\u06F1\u0662 0.5"), U"120.5");
}

}  // namespace
}  // namespace ember
