/*
 * Checks the language tables against the code and data that use them, against each other and
 * against the fonts, then checks what labels really show. Table tests read either the raw XML
 * through textsOf or, once chooseLanguage has run, the prepared texts in Dictionary_Languages. The
 * remaining tests run scenes and read the laid out letters, because digits may change between a
 * label's text and its layout. The helpers work on sets of keys and on whole Unicode characters,
 * so that a failure lists exactly what differs.
 */
#include <gmock/gmock.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <map>
#include <regex>
#include <set>

#include "core/widgets/button_click.h"
#include "engine/device/system_info.h"
#include "engine/format/xml.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "engine/text/culture.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"
#include "frontend/language_scene.h"
#include "level/engine_level.h"
#include "scenes/services/popup.h"
#include "support/test_battle.h"
#include "support/test_game.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using Keys = std::set<std::string>;

// Takes its first set by value, so the caller's own stays whole: {A, B} without {B, C} gives {A}.
Keys without(Keys keys, const Keys& others) {
    std::erase_if(keys, [&](const std::string& key) { return others.contains(key); });
    return keys;
}

template <class Map>
Keys keysOf(const Map& map) {
    Keys keys;
    for (const auto& entry : map) keys.insert(entry.first);
    return keys;
}

// A multiset ignores the order but keeps the count: a translation may move a placeholder within
// the sentence, yet one lost or doubled shows. Group 0 is the whole match, group 1 what the first
// brackets caught.
std::multiset<std::string> matchesIn(const std::string& text, const std::regex& pattern, int group = 0) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, group), std::sregex_token_iterator()};
}

std::u32string charactersOf(std::string_view text) {
    std::u32string characters;
    for (std::size_t next = 0; next < text.size();) {
        UChar32 character = 0;
        // The macro moves `next` on by the length of the character itself, which is why the loop
        // has no step. Malformed bytes come out as U+FFFD.
        U8_NEXT_OR_FFFD(text.data(), next, text.size(), character);
        characters += static_cast<char32_t>(character);
    }
    return characters;
}

/// The whole numbers in a text, whatever script their digits are in.
std::multiset<std::string> figuresIn(std::string_view text) {
    std::string digits;
    for (const char32_t character : charactersOf(text)) {
        const int value = u_charDigitValue(static_cast<UChar32>(character));
        // Whatever is not a digit has the value -1 and becomes a blank, which keeps neighbouring
        // numbers apart. "1.5" gives 1 and 5, so languages may differ in their decimal sign, and a
        // Farsi figure compares equal to the English one.
        digits += value < 0 ? ' ' : static_cast<char>('0' + value);
    }
    static const std::regex number(R"(\d+)");
    return matchesIn(digits, number);
}

/// A table as it is written, before any shaping.
std::map<std::string, std::string> textsOf(const TextAsset& table) {
    std::map<std::string, std::string> texts;
    const pugi::xml_document document = parseXml(table.text());
    for (const pugi::xml_node entry : elementsNamed(document, "string")) {
        const std::string key = requiredAttribute(entry, "name");
        // A repeated key fails the test but does not stop it, and the first of its texts is kept.
        EXPECT_TRUE(texts.emplace(key, textOf(entry)).second) << key << " is twice in " << table.name();
    }
    return texts;
}

/// Where the game shows texts, a literal in capitals is a key, a key's pattern, or a name from the price table. The
/// device report's literals are the names of its figures, which no player reads.
Keys literalsInTheCode() {
    // Matches at least two characters, from a capital to a capital, digit or closing brace, so a
    // bare prefix such as "LABEL_" is passed over. The raw string needs its own delimiter, as the
    // pattern contains a bracket followed by a quote.
    const std::regex literal(R"re("([A-Z][A-Z0-9_{}]*[A-Z0-9}])")re");
    Keys literals;
    // Only these folders are searched, so a new one whose code shows texts has to be added, or its
    // keys will count as never used.
    for (const char* folder : {"core", "frontend", "level", "scenes", "strikes", "towers"})
        for (const auto& file : fs::recursive_directory_iterator(fs::path(SOURCE_FOLDER) / "src" / folder))
            if (file.path().extension() == ".cpp" && file.path().filename() != "device_report.cpp")
                for (const std::string& each : matchesIn(readFile(file), literal, 1)) literals.insert(each);
    return literals;
}

/// The keys that a pattern such as "LABEL_LOADING_INFO_{}" is completed to.
Keys completionsOf(const std::string& pattern) {
    // Both ends of each range are included. The first pattern is completed with the indices of
    // PanelOptionsToggle and the last with the seconds of the countdown, so both follow the game's
    // own constants.
    const std::map<std::string, std::pair<int, int>> numbers{
        {"LABEL_HIDE_MODE_{}", {0, std::tuple_size_v<decltype(EngineLevel::PanelOptionsToggle)> - 1}},
        {"LABEL_LOADING_INFO_{}", {1, 17}},
        {"NEXT_WAVE_IN_{}_SECOND", {1, EngineLevel::SecondsRemainingToStartWaveDefault}},
    };
    const auto known = numbers.find(pattern);
    // A plain key stands for itself. So does a pattern without a range here, which then turns up
    // among the missing keys with its braces still in it.
    if (known == numbers.end()) return {pattern};

    Keys keys;
    const auto [first, last] = known->second;
    // The pattern is known only while the test runs, so fmt::runtime is needed to get past fmt's
    // check at compile time. "LABEL_LOADING_INFO_{}" yields 17 keys.
    for (int number = first; number <= last; ++number) keys.insert(fmt::format(fmt::runtime(pattern), number));
    return keys;
}

// Joins the literals of the code with the names that come from data, which no search of the code
// could find.
Keys keysInUse(const DataManager& data) {
    Keys keys;
    // Names from the price table are written like keys but need no text on that account. One that
    // is also a level, tower, strike or upgraded kind comes back in below.
    for (const std::string& literal : without(literalsInTheCode(), keysOf(data.Dictionary_Price)))
        keys.merge(completionsOf(literal));
    for (const char* difficulty : DataManagerDefine::difficulties) keys.insert(difficultyLabelKey(difficulty));

    keys.merge(keysOf(data.Dictionary_LevelData));
    keys.merge(keysOf(data.Dictionary_TowerData));
    keys.merge(keysOf(data.Dictionary_StrikeData));
    for (const auto& [kind, upgrades] : data.Dictionary_UpgradeTower) {
        keys.insert(kind);
        for (const auto& [name, upgrade] : upgrades.Dictionary_UpgradeData) keys.insert(upgrade.descriptionId);
    }
    return keys;
}

class LanguageTables : public testing::Test {
protected:
    TestGame game;
    DataManager& data = game.data();
};

// Compares in both directions, so a key without a text and a text without a use are each listed
// for their table.
TEST_F(LanguageTables, EachHasExactlyTheKeysThatAreUsed) {
    const Keys used = keysInUse(data);
    for (const TextAsset& table : data.xmlLanguage) {
        const Keys present = keysOf(textsOf(table));
        EXPECT_THAT(without(used, present), IsEmpty()) << "missing from " << table.name();
        EXPECT_THAT(without(present, used), IsEmpty()) << "in " << table.name() << ", but never used";
    }
}

TEST_F(LanguageTables, TranslationsKeepPlaceholdersLineBreaksAndTheUpgradesFigures) {
    const std::regex markup(R"(\{[^}]*\}|<[^>]*>|\n)");
    // The first table is the yardstick for the others, so English has to stay at the front of
    // xmlLanguage.
    const auto english = textsOf(data.xmlLanguage.front());
    for (const TextAsset& table : data.xmlLanguage) {
        for (const auto& [key, text] : textsOf(table)) {
            SCOPED_TRACE(table.name() + " " + key);
            EXPECT_NE(text, "");
            // A key that English lacks has nothing to be compared with here; the test of the keys
            // reports it.
            if (!english.contains(key)) continue;
            EXPECT_EQ(matchesIn(text, markup), matchesIn(english.at(key), markup));
            if (key.find("_UPGRADE_") == key.npos) continue;
            EXPECT_EQ(figuresIn(text), figuresIn(english.at(key)));
        }
    }
}

TEST_F(LanguageTables, NoWordIsWrittenInCapitalsButAnAbbreviation) {
    for (const TextAsset& table : data.xmlLanguage)
        for (const auto& [key, text] : textsOf(table)) {
            std::u32string word;
            // The added blank ends the last word of the text, which would otherwise never be
            // judged.
            for (const char32_t character : charactersOf(text + ' ')) {
                if (u_isalpha(static_cast<UChar32>(character))) {
                    word += character;
                    continue;
                }
                // Up to three capitals pass as an abbreviation: "FPS" is accepted, "GAME" is not.
                // Letters of scripts without case are not upper case, so words in them pass at any
                // length.
                const bool shouts = word.size() > 3 && std::ranges::all_of(word, [](char32_t letter) {
                                        return u_isupper(static_cast<UChar32>(letter));
                                    });
                EXPECT_FALSE(shouts) << table.name() << " " << key << ": " << text;
                word.clear();
            }
        }
}

// Each text is tried as it stands and in upper case, since capitals can need characters that the
// text itself does not have.
TEST_F(LanguageTables, TheFontsHaveEveryCharacterAsItIsShown) {
    for (const TextAsset& table : data.xmlLanguage) {
        chooseLanguage(data, table.name());
        for (const auto& [key, text] : data.Dictionary_Languages)
            for (const char32_t character : charactersOf(text + toUpperCase(text)))
                EXPECT_TRUE(character == '\n' || fonts().has(character))
                    << fmt::format("U+{:04X} in {} {}", static_cast<int>(character), table.name(), key);
        // The digits are taken from the layout, not from the literal, because the layout may put
        // those of the chosen language in their place.
        for (const auto& shown : layOutText("1234567890 1.5", {}, {{0, 0}, {500, 40}}).letters)
            EXPECT_TRUE(fonts().has(shown.character))
                << fmt::format("U+{:04X} in {}", static_cast<int>(shown.character), table.name());
    }
}

// Joined forms lie in Unicode blocks of their own, so a joining letter still in the basic Arabic
// block has not been shaped: U+0628 is caught, its initial form U+FE91 is not. Digits and other
// characters that do not join may stay.
TEST_F(LanguageTables, NoArabicLetterIsLeftUnjoined) {
    const auto isUnshaped = [](char32_t code) {
        const auto character = static_cast<UChar32>(code);
        return ublock_getCode(character) == UBLOCK_ARABIC &&
               u_getIntPropertyValue(character, UCHAR_JOINING_TYPE) != U_JT_NON_JOINING;
    };
    for (const TextAsset& table : data.xmlLanguage) {
        chooseLanguage(data, table.name());
        for (const auto& [key, text] : data.Dictionary_Languages)
            EXPECT_TRUE(std::ranges::none_of(charactersOf(text), isUnshaped)) << table.name() << " " << key;
    }
}

// A table's name is at once the object to click, the value that is stored and the name of the
// language.
TEST_F(LanguageTables, EachCanBeChosen) {
    for (const TextAsset& table : data.xmlLanguage) {
        game.openScene("LanguageScene");
        game.wait(0.7f);
        game.click(table.name());
        game.click("Button_OK");
        EXPECT_EQ(store().getString("LanguageSelected"), table.name());
        ASSERT_TRUE(game.waitUntil([] { return world().activeScene() == "SplashScene"; }));
    }
}

/// The digits of every label on the screen that is not in that set, but for the labels of text as written.
std::u32string digitsOutside(char32_t zero) {
    // The digits of a set follow one another from its zero. With U+06F0 as zero, U+06F5 belongs
    // and a plain 5 is a stray. Inactive labels are passed over, as they are not on the screen.
    std::u32string strays;
    for (const auto& object : world().objects())
        if (!object->parent())
            for (Label* label : object->findAllBelow<Label>())
                if (label->object().isActive() && !label->style.asWritten)
                    for (const auto& letter : label->layout().letters)
                        if (u_charDigitValue(static_cast<UChar32>(letter.character)) >= 0 &&
                            (letter.character < zero || letter.character > zero + 9))
                            strays += letter.character;
    return strays;
}

TEST(Numbers, AreShownInTheDigitsOfTheLanguageWhereverTheyStand) {
    // Farsi and Arabic digits are separate ranges in Unicode, though several look alike, so one
    // set in place of the other is caught.
    const std::pair<const char*, char32_t> cases[]{{"Farsi", U'\u06F0'}, {"Arab", U'\u0660'}, {"English", U'0'}};
    for (const auto& [language, zero] : cases) {
        SCOPED_TRACE(language);
        TestBattle game({.prepare = [language](DataManager& data) {
            chooseLanguage(data, language);
            data.UserData.DisplayFPS = true;
        }});
        // This amount contains each of the ten digits once.
        game.level().SetMoney(1234567890);
        game.callWave();
        game.wait(1);
        EXPECT_THAT(digitsOutside(zero), IsEmpty());
        game.click("Button_Options");
        game.click("Button_LoadGame");
        EXPECT_THAT(digitsOutside(zero), IsEmpty());
        game.openScene("LevelScene");
        game.wait(1);
        EXPECT_THAT(digitsOutside(zero), IsEmpty());
    }
}

/// What the label shows, and what it would show of its text as written; without blanks.
std::pair<std::u32string, std::u32string> shownAndWritten(Label& label) {
    // Equal halves mean that no digit was replaced and none changed its place. Blanks are dropped
    // from the written text alone, as the layout has no letters for them.
    std::u32string shown, written;
    for (const auto& letter : label.layout().letters) shown += letter.character;
    for (const char32_t character : charactersOf(label.text))
        if (character != ' ') written += character;
    return {shown, written};
}

// The language is Farsi but the culture is German, so a date in the German order with plain digits
// shows that the culture decides and the language's digits are kept out.
TEST(Numbers, ADateAVersionAndAClockAreShownAsTheCultureWritesThem) {
    TestBattle game({.prepare = [](DataManager& data) {
        chooseLanguage(data, "Farsi");
        data.CurrentCultureName = "de-DE";
    }});
    // The save gives the list below its first entry, without which at(0) would throw.
    game.level().SaveGame(TestBattle::levelName, 1);
    game.click("Button_Options");
    game.click("Button_LoadGame");
    Label& date = *game.level().ButtonClickGameLoadWaveList.at(0)->LabelBottom;
    EXPECT_THAT(date.text, testing::MatchesRegex("[0-9]+[.][0-9]+[.][0-9]{4}"));
    const auto [shownDate, writtenDate] = shownAndWritten(date);
    EXPECT_EQ(shownDate, writtenDate);
    // Two empty texts would be equal as well, so the clock must show something first.
    ASSERT_THAT(game.level().label_Time->text, testing::Not(IsEmpty()));
    const auto [shownTime, writtenTime] = shownAndWritten(*game.level().label_Time);
    EXPECT_EQ(shownTime, writtenTime);

    game.openScene("MenuScene");
    game.wait(1);
    Label& version = game.object("Version").get<Label>();
    EXPECT_EQ(version.text, systemInfo().version);
    const auto [shownVersion, writtenVersion] = shownAndWritten(version);
    EXPECT_EQ(shownVersion, writtenVersion);
}

// The region plays no part: "de-AT" leads to German and "es-MX" to Spanish. For "ar-EG" no table
// is taken, so nothing is stored and the player is asked.
TEST(FirstStart, TakesTheTableNamedLikeTheSystemsLanguageOrAsks) {
    const std::pair<const char*, const char*> cases[] = {{"de-AT", "German"}, {"ru-RU", "Russian"},
                                                         {"fr-CA", "French"}, {"es-MX", "Spanish"},
                                                         {"fa-IR", "Farsi"},  {"ar-EG", ""}};
    for (const auto& [culture, table] : cases) {
        TestGame game;
        // Must be set before the splash scene opens, because the choice is made there.
        systemInfo().language = languageNameOf(culture);
        game.data();
        game.openScene("SplashScene");
        game.frames(2);
        EXPECT_EQ(store().getString("LanguageSelected"), table) << culture;
        // An empty expected name marks the case in which the language scene has to come up.
        EXPECT_EQ(world().activeScene(), *table ? "SplashScene" : "LanguageScene") << culture;
    }
}

}  // namespace
}  // namespace ember
