/*
 * Covers the start of the game: the splash screen, the choice of a language and the texts that
 * reach the menu. The language tables are changed through unstartedData() before a scene is
 * opened, so the game starts with the altered set. The tests then watch which scene follows, what
 * LanguageSelected holds in the store and which lines are logged about missing texts.
 */
#include "frontend/front_end_fixture.h"
#include "frontend/splash_scene.h"
#include "support/log_watch.h"

namespace ember {
namespace {

class Opening : public FrontEndTest {
protected:
    /// Leaves two languages, which differ in one text.
    void addGerman() {
        auto& tables = game.unstartedData().xmlLanguage;
        // Works on a copy, so the first table stays as it was. The brackets tie the match to the
        // whole content of an element, and 12 is the length of ">Start game<" with both of them.
        std::string text = tables.front().text();
        text.replace(text.find(">Start game<"), 12, ">Los<");
        tables = {tables.front(), TextAsset("German", text)};
    }
};

TEST_F(Opening, TheSystemsLanguageIsKeptAndTheMenuFollowsAfterFiveSeconds) {
    addGerman();
    systemInfo().language = "German";
    game.openScene("SplashScene");
    // Together with the next wait this places the change between 5 and 5.6 seconds.
    EXPECT_FALSE(reaches("MenuScene", 5));
    ASSERT_TRUE(reaches("MenuScene", 0.6f));
    game.frame();
    EXPECT_EQ(store().getString("LanguageSelected"), "German");
    EXPECT_EQ(game.textOf("Button_Start"), "Los");
}

TEST_F(Opening, AnUnknownLanguageAsksUntilOneIsChosen) {
    addGerman();
    systemInfo().language = "Icelandic";
    game.openScene("SplashScene");
    // Without a table for the system's language the splash screen does not run its five seconds
    // but asks almost at once.
    ASSERT_TRUE(reaches("LanguageScene", 0.1f));
    game.frames(2);
    EXPECT_TRUE(game.object("English").get<Toggle>().isOn());

    // Picking a language without confirming it must store nothing, so the splash screen leads back
    // to the question.
    game.click("German");
    game.tapKey(Key::Escape);
    ASSERT_TRUE(reaches("SplashScene"));
    ASSERT_TRUE(reaches("LanguageScene"));
    EXPECT_FALSE(store().has("LanguageSelected"));

    game.frames(2);
    game.click("German");
    game.click("Button_OK");
    // Allows for the full splash screen, which runs its five seconds now that a language is known.
    ASSERT_TRUE(reaches("MenuScene", 7));
    game.frame();
    EXPECT_EQ(game.textOf("Button_Start"), "Los");
}

TEST_F(Opening, ALanguageWithoutATableIsNotKept) {
    addGerman();
    open("LanguageScene");
    // French can be picked on the screen, although just English and German have tables here.
    game.click("French");
    game.click("Button_OK");
    EXPECT_FALSE(store().has("LanguageSelected"));
    EXPECT_TRUE(reaches("SplashScene"));
}

TEST_F(Opening, TextsMissingFromEveryTableShowTheirKeysNamedOnceAndLeaveTheMenuWorking) {
    auto& tables = game.unstartedData().xmlLanguage;
    std::string text = tables.front().text();
    // The texts are cut from the only table, so there is no English text to fall back on and the
    // key itself has to be shown.
    for (const std::string line :
         {"<string name=\"LABEL_START_GAME\">Start game</string>", "<string name=\"LABEL_OPTIONS\">Options</string>"})
        text.erase(text.find(line), line.size());
    tables = {TextAsset("English", text, "lang/English.xml")};
    const LogWatch log;
    // The second visit asks for the same texts again and must not log them again.
    for (int visit = 0; visit < 2; ++visit) {
        open("MenuScene");
        EXPECT_EQ(game.textOf("Button_Start"), "LABEL_START_GAME");
        EXPECT_EQ(game.textOf("Button_Options"), "LABEL_OPTIONS");
        EXPECT_EQ(game.textOf("Button_Graphics"), "Graphics");
    }
    click("Button_Options");
    EXPECT_TRUE(game.isShown("Slider_Sound"));
    game.tapKey(Key::Escape);
    game.wait(0.25f);
    // The match is exact, so opening and closing the options panel must not add a line either.
    EXPECT_THAT(log.lines(),
                testing::ElementsAre(testing::HasSubstr("English (lang/English.xml) has no text LABEL_START_GAME"),
                                     testing::HasSubstr("English (lang/English.xml) has no text LABEL_OPTIONS")));
    game.click("Button_Start");
    EXPECT_TRUE(reaches("LevelScene"));
}

TEST_F(Opening, ATableThatLacksTextsShowsThemInEnglishAndNamesThemOnce) {
    auto& tables = game.unstartedData().xmlLanguage;
    // The German table has a single text, so the others have to come from the English one.
    tables = {tables.front(),
              TextAsset("German", R"(<r><string name="LABEL_START_GAME">Los</string></r>)", "lang/German.xml")};
    systemInfo().language = "German";
    store().setString("LanguageSelected", "German");
    const LogWatch log;
    open("MenuScene");
    EXPECT_EQ(game.textOf("Button_Start"), "Los");
    EXPECT_EQ(game.textOf("Button_Options"), "Options");
    // One line names all the missing texts together, instead of one line for each.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], testing::HasSubstr("German (lang/German.xml) lacks these texts, which are shown in "
                                                   "English: LABEL_TAGLINE, LABEL_OPTIONS, "));
}

TEST_F(Opening, TheWallpaperFitsAndCoversEveryScreen) {
    // The shift depends on the shape of the screen: a ratio of 2.33 gives -60, 1.8 gives -30, and
    // 1.6 and 1.33 give 0. The sizes are not screen pixels, as a width of 1360 has to cover 2520.
    const struct {
        Vec2 screen;
        float y;
        Vec2 size;
    } cases[] = {{{2520, 1080}, -60, {1360, 1360}},
                 {{2160, 1200}, -30, {1284, 1297}},
                 {{1280, 800}, 0, {1284, 1156}},
                 {{1024, 768}, 0, {1284, 1090}}};
    for (const auto& each : cases) {
        game.resize(each.screen);
        open("SplashScene");
        const auto& splash = game.object("SplashScene").get<SplashScene>();
        EXPECT_EQ(splash.Wallpaper->localPosition().y, each.y);
        EXPECT_EQ(splash.WallpaperTr->size(), each.size);
        const Rect screen{{0, 0}, each.screen};
        // The overlap equals the screen only if the wallpaper leaves no edge bare.
        EXPECT_EQ(splash.WallpaperTr->worldBounds().intersection(screen), screen);
    }
}

}  // namespace
}  // namespace ember
