/*
 * Answers the request scene's questions by clicking, as a player would, then looks in the store
 * for what was kept. The fixture opens the scene anew for each test, and years are counted back
 * from the present one so that the expected buttons move with the calendar.
 */
#include "engine/format/date_time.h"
#include "frontend/front_end_fixture.h"
#include "frontend/request_scene.h"

namespace ember {
namespace {

class Questionnaire : public FrontEndTest {
protected:
    Questionnaire() {
        // A static outlives the fixture, so a year picked in one test would still be chosen in the
        // next.
        SelectedButtonBirthYear::BirthYear = 0;
        open("RequestScene");
    }

    static std::string yearsAgo(int years) { return std::to_string(DateTime::now().year() - years); }
};

TEST_F(Questionnaire, KeepsTheAnswers) {
    EXPECT_TRUE(game.isShown("1900"));
    EXPECT_FALSE(game.isShown(yearsAgo(3)));
    game.click(yearsAgo(4));
    game.click(yearsAgo(9));
    // Nobody clicks 1900, so it lends the colour of an unselected button. The year clicked first
    // must have gone back to it.
    EXPECT_NE(game.object(yearsAgo(9)).get<Image>().color, game.object("1900").get<Image>().color);
    EXPECT_EQ(game.object(yearsAgo(4)).get<Image>().color, game.object("1900").get<Image>().color);
    game.click("Gender_Female");
    game.click("Button_OK");
    EXPECT_EQ(store().getString("reqGender"), "Female");
    EXPECT_EQ(store().getString("reqBirthYear"), yearsAgo(9));
    EXPECT_TRUE(reaches("SplashScene"));
}

TEST_F(Questionnaire, NeedsNoAnswers) {
    game.click("Button_OK");
    EXPECT_EQ(store().getString("reqGender"), "Unknown");
    EXPECT_FALSE(store().has("reqBirthYear"));
}

TEST_F(Questionnaire, KeepsNothingThatAnalyticsRefuses) {
    struct : Analytics {
        AnalyticsResult customEvent(const std::string&, const AnalyticsParameters&) override {
            return AnalyticsResult::Failed;
        }
    } refusing;
    game.click(yearsAgo(4));
    game.click("Button_OK");
    EXPECT_FALSE(store().has("reqGender") || store().has("reqBirthYear"));
    EXPECT_TRUE(reaches("SplashScene"));
}

}  // namespace
}  // namespace ember
