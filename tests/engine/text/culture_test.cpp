/*
 * Checks how dates, times, decimals and language names are written for a culture, and how
 * right-to-left text is turned into the joined letters and left-to-right order in which it is
 * drawn. Both parts are tables of input and expected output.
 */
#include <gmock/gmock.h>

#include "engine/text/culture.h"
#include "engine/text/shaper.h"

namespace ember {
namespace {

TEST(Cultures, WriteDatesTimesAndDecimalsTheirOwnWay) {
    const DateTime time = DateTime::of(2024, 3, 7, 15, 4);
    const struct {
        const char *culture, *date, *time, *number;
    } cases[] = {
        {"en-US", "3/7/2024", "3:04 PM", "60.00"}, {"ru-RU", "07.03.2024", "15:04", "60,00"},
        {"fa-IR", "2024/3/7", "15:04", "60.00"},   {"en-EN", "03/07/2024", "15:04", "60.00"},
        {"", "03/07/2024", "15:04", "60.00"},
    };
    // "en-EN" and the empty name expect the same neutral form: month first, padded to two digits,
    // with a 24-hour clock.
    for (const auto& expected : cases) {
        EXPECT_EQ(shortDate(time, expected.culture), expected.date);
        EXPECT_EQ(shortTime(time, expected.culture), expected.time);
        EXPECT_EQ(formatFixed(60, 2, expected.culture), expected.number);
    }
    EXPECT_EQ(languageNameOf("de-AT"), "German");
    EXPECT_EQ(languageNameOf("fa-IR"), "Farsi");
    EXPECT_EQ(languageCodeOf("German"), "de");
    EXPECT_EQ(languageCodeOf("Farsi"), "fa");
    EXPECT_EQ(languageCodeOf("Klingon"), std::nullopt);
    EXPECT_EQ(toLowerCase("ДАРОМ Free"), "даром free");
}

TEST(Shaper, JoinsLettersAndPutsEachLineInVisualOrder) {
    // "bab" (a door) and "la" (no), as they are typed and as they are drawn from the left.
    const std::string door = "\u0628\u0627\u0628", drawnDoor = "\uFE8F\uFE8E\uFE91";
    const std::string no = "\u0644\u0627", drawnNo = "\uFEFB";
    // Digits after Arabic letters become Arabic ones, but "FPS 60" keeps its own. Vowel marks are
    // dropped, and lam with alef becomes one letter. Placeholders and tags stay readable while the
    // words around them change places, and a colour that spans a line break is closed and opened
    // again on each line.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {door + " " + no, drawnNo + " " + drawnDoor},
        {door + "\r\n\n" + no, drawnDoor + "\r\n\n" + drawnNo},
        {door + " 12", "\u0661\u0662 " + drawnDoor},
        {door + " FPS 60", "FPS 60 " + drawnDoor},
        {"(" + door + ") " + no, drawnNo + " (" + drawnDoor + ")"},
        {"\u0628\u064E\u0627\u0628", drawnDoor},
        {"\u067E\u06CC", "\uFBFD\uFB58"},
        {door + " {0} " + no + " {1}", "{1} " + drawnNo + " {0} " + drawnDoor},
        {"<color=#ffa500ff>" + door + "</color> " + no, drawnNo + " <color=#ffa500ff>" + drawnDoor + "</color>"},
        {"<color=#f00>" + door + "\n" + no + "</color>",
         "<color=#f00>" + drawnDoor + "</color>\n<color=#f00>" + drawnNo + "</color>"},
    };
    for (const auto& [typed, drawn] : cases) EXPECT_EQ(shapeRightToLeft(typed), drawn);
}

}  // namespace
}  // namespace ember
