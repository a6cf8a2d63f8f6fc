/*
 * Pins down the text formats that the engine reads and writes: numbers, digit patterns, URL
 * escapes, digests, wrapped lines, dates, XML and JSON. Most tests are tables of input and exact
 * output, so a change of one character shows. Where a format is both written and read, the test
 * also sends values through both directions. Parsers of numbers answer bad input with an empty
 * optional, while the document parsers throw an error that names the document.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/format/date_time.h"
#include "engine/format/format.h"
#include "engine/format/json.h"
#include "engine/format/md5.h"
#include "engine/format/parse.h"
#include "engine/format/xml.h"
#include "support/throws.h"

namespace ember {
namespace {

TEST(Parsing, EachStyleTakesOnlyItsOwnSyntax) {
    constexpr auto no = std::nullopt;
    // The plain style takes digits and a point, without sign, blanks or exponent. The usual style
    // drops commas before the point as group marks, so "1,5" is 15, but refuses one after the
    // point or at the start. Too large a number is refused (1e39), too small a one becomes 0
    // (1e-60), and 2147483648 is one more than an int holds.
    const struct {
        const char* text;
        std::optional<float> plain, usual;
        std::optional<int> integer;
    } cases[] = {
        {"20", 20, 20, 20},
        {"12.5", 12.5f, 12.5f, no},
        {"12.", 12, 12, no},
        {".5", 0.5f, 0.5f, no},
        {"-3", no, -3, -3},
        {"+3", no, 3, 3},
        {" 7\n", no, 7, 7},
        {"1e3", no, 1000, no},
        {"1,5", no, 15, no},
        {"1,234.5", no, 1234.5f, no},
        {"1.2,5", no, no, no},
        {",5", no, no, no},
        {"", no, no, no},
        {".", no, no, no},
        {"1.2.3", no, no, no},
        {"+-3", no, no, no},
        {"7 up", no, no, no},
        {"0x10", no, no, no},
        {"nan", no, no, no},
        {"inf", no, no, no},
        {"1e39", no, no, no},
        {"1e-60", no, 0, no},
        {"2147483648", 2147483648.f, 2147483648.f, no},
    };
    for (const auto& [text, plain, usual, integer] : cases) {
        EXPECT_EQ(parsePlainDecimal(text), plain) << text;
        EXPECT_EQ(parseFloat(text), usual) << text;
        EXPECT_EQ(parseInt(text), integer) << text;
    }
    EXPECT_EQ(parseBool(" tRUE "), true);
    EXPECT_EQ(parseBool("False"), false);
    EXPECT_EQ(parseBool("1"), no);
    // Where parseInt returns nothing, toInt throws and quotes the text.
    EXPECT_THAT([] { toInt("many"); }, throwsWith("\"many\""));
}

TEST(Formatting, FloatsAreShortAndReadBackExactly) {
    EXPECT_EQ(formatFloat(2), "2");
    EXPECT_EQ(formatFloat(0.1f), "0.1");
    EXPECT_EQ(formatFloat(100000), "100000");
    EXPECT_EQ(formatFloat(1e-7f), "1E-07");
    using Limits = std::numeric_limits<float>;
    // The hard cases for reading back: a fraction without end, many digits, and the largest and
    // smallest positive floats.
    for (const float value : {1 / 3.0f, -123456.79f, 16777216.f, Limits::max(), Limits::denorm_min()})
        EXPECT_EQ(parseFloat(formatFloat(value)), value);

    // 0.125 is exact in binary, so this is a true tie, and it goes up. The next line shows that a
    // negative number rounded to zero loses its sign.
    EXPECT_EQ(formatFixed(0.125, 2), "0.13");
    EXPECT_EQ(formatFixed(-0.001, 2), "0.00");
    // Widened to a double, 0.1f would be written as 0.10000000149; jsonNumber keeps the short
    // form.
    EXPECT_EQ(writeJson(jsonNumber(0.1f)), "0.1");
}

TEST(Formatting, DigitPatternsKeepTheirBlanks) {
    // Digits fill the pattern from the right and unused places vanish, but the blanks between
    // groups stay: 7 gives two blanks and "7", and 0 gives just the blanks. Digits beyond the
    // pattern's nine join the first group, and a minus goes before everything.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "  "},         {7, "  7"}, {123456, " 123 456"}, {1000001, "1 000 001"}, {12345678901, "12345 678 901"},
        {-1234, "- 1 234"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(formatDigits("### ### ###", value), text);
}

TEST(Formatting, EscapesAndDigestsAreTheStandardOnes) {
    EXPECT_EQ(escapeUrl("a b+c&d=é\r\n-_."), "a+b%2Bc%26d%3D%C3%A9%0D%0A-_.");
    EXPECT_EQ(md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Formatting, LongTextsAreWrappedAndOverLongWordsCutInTheMiddle) {
    EXPECT_EQ(cutInTheMiddle("/home/player", 12), "/home/player");
    // Three of the 16 places go to the dots; the other 13 are shared as 5 in front and 8 behind,
    // as the end of a path tells more.
    EXPECT_EQ(cutInTheMiddle("/aaaaaaaaaa/bbbbbbbbbbbbbbb/store.db", 16), "/aaaa...store.db");
    // Characters, not bytes: neither end splits a letter.
    EXPECT_EQ(cutInTheMiddle("жжжжжжжжжжжжжжжжжжжж", 11), "жжж...жжжжж");

    // The width is 10, which "three four" fills exactly. Line breaks in the text stay, runs of
    // blanks shrink to one, and a word longer than a line is cut in the middle.
    const struct {
        const char *text, *wrapped;
    } cases[] = {
        {"one two three four", "one two\nthree four"},
        {"kept\nbreaks  and   spaces", "kept\nbreaks and\nspaces"},
        {"in /a/very/long/path/to/store.db here", "in\n/a...re.db\nhere"},
        {"", ""},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(wrapLines(text, 10), wrapped) << text;

    std::string path(4000, 'a');
    const std::string box = wrapLines("Your profile is in /" + path + "/emberline", 80);
    for (const auto line : split(box, '\n')) EXPECT_LE(line.size(), 80u);
    EXPECT_THAT(box, testing::EndsWith("aaaa/emberline"));
}

TEST(DateTime, CountsFromYearOneAndFillsPatterns) {
    EXPECT_EQ(DateTime::of(1, 1, 1).ticks, 0);
    // Ticks are 100 ns long: 719,162 days of 864,000,000,000 ticks lie between year 1 and 1970.
    EXPECT_EQ(DateTime::of(1970, 1, 1).ticks, 621'355'968'000'000'000);
    // Small hh is the 12-hour clock, so 15 becomes 03 and the hour after midnight becomes 12; HH
    // counts from 00.
    EXPECT_EQ(DateTime::of(2024, 3, 7, 15, 4, 9).format("dd.MM.yyyy hh:mm:ss;"), "07.03.2024 03:04:09;");
    EXPECT_EQ(DateTime::of(2024, 12, 31, 0, 30).format("hh HH"), "12 00");
    // 2024 is a leap year, so 29 February lies between the two dates.
    EXPECT_EQ(DateTime::of(2024, 3, 1).secondsSince(DateTime::of(2024, 2, 28)), 2 * 86400);
}

TEST(Documents, MalformedOnesAreRefusedByName) {
    for (const char* text : {"", "plain", "<a><b></a>", "<a/><b/>", "<a/>stray", "<a>"})
        EXPECT_THAT([&] { parseXml(text, "Price.xml"); }, throwsWith("Price.xml")) << text;
    EXPECT_THAT([] { parseXml("<a>\n<b>\n</c>"); }, throwsWith("line 3"));

    // The second text is balanced, so it is refused for its depth of 100,000 arrays and not for
    // its syntax.
    for (const std::string& text : {std::string("{\"a\":"), std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_THAT([&] { parseJson(text, "level.json"); }, throwsWith("level.json"));
}

TEST(Documents, WrittenOnesReadBackAsTheyWere) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("UserData");
    addTextElement(root, "Name", "<Ж & \"x\">");
    addAttribute(addTextElement(root, "Coins", "12"), "kind", "a'b");
    const std::string text = writeXml(document);
    // The declaration says utf-16 although the text is held as UTF-8; the parser has to read it
    // back regardless.
    EXPECT_THAT(text, testing::StartsWith("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<UserData>\n  <Name>"));
    const auto again = parseXml(text);
    EXPECT_EQ(textOf(elementsNamed(again, "Name").at(0)), "<Ж & \"x\">");
    EXPECT_EQ(requiredAttribute(elementsNamed(again, "Coins").at(0), "kind"), "a'b");
    EXPECT_THAT([&] { requiredAttribute(again.first_child(), "kind"); }, throwsWith("kind"));

    Json json;
    json["z"] = 1;
    json["a"] = "\xff";
    json["m"] = jsonNumber(1.1f);
    // Keys keep the order in which they were added. The byte FF is not valid UTF-8 and turns into
    // U+FFFD, which is why "a" gets a proper text before the comparison of the round trip.
    EXPECT_EQ(writeJson(json), "{\"z\":1,\"a\":\"\uFFFD\",\"m\":1.1}");
    json["a"] = "Ж";
    EXPECT_EQ(parseJson(writeJson(json)), json);
}

TEST(Documents, TextIsUtf8WhateverIsDeclaredAndIsNotTrimmed) {
    // The text of an element joins its plain part and its CDATA part. The second t lies deeper,
    // inside g, and holds a single blank, which must survive.
    const auto document = parseXml(
        "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-16'?><r><t> Ж &lt;<![CDATA[<b>]]></t><g><t> </t></g></r>");
    const auto elements = elementsNamed(document, "t");
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(textOf(elements[0]), " Ж <<b>");
    EXPECT_EQ(textOf(elements[1]), " ");
}

}  // namespace
}  // namespace ember
