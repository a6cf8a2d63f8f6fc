/*
 * Works through the main menu and the rating scene: switches, sliders, quitting, clearing
 * progress, the support mail and the links that lead out. Clicks change the live UserData, and
 * saving is checked by loading the data again from the store. Pages and mails end up in the list
 * opened, which the tests read instead of leaving the game.
 */
#include "engine/format/format.h"
#include "frontend/front_end_fixture.h"
#include "frontend/menu_scene.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Menu : public FrontEndTest {
protected:
    /// On a device that feels itself shaken, as a tablet does.
    Menu() {
        // Has to be set before the menu opens, because the menu leaves out the shake box on a
        // device without the sensor.
        systemInfo().hasAccelerometer = true;
        open("MenuScene");
    }

    MenuScene& menu() { return game.object("MenuScene").get<MenuScene>(); }
    // A reference to the live options, so writing through it changes the game; a copy has to be
    // asked for by type.
    UserDataList& options() { return game.data().UserData; }
};

// Uses the base fixture, since the constructor of Menu would claim a sensor and open the scene
// first.
TEST_F(FrontEndTest, TheMenuOffersNoShakingWithoutAnAccelerometerAndSoundComesBeforeMusicEverywhere) {
    systemInfo().hasAccelerometer = false;
    open("MenuScene");
    game.click("Button_Options");
    game.wait(0.25f);
    EXPECT_FALSE(game.isShown("CheckBox_Shake"));
    // The slider that comes first has the larger y.
    EXPECT_GT(game.centreOf("Slider_Sound").y, game.centreOf("Slider_Music").y);

    // A battle has an options panel of its own, which must keep the same order.
    game.openLevel("Level 01");
    game.click("Button_Options");
    EXPECT_GT(game.centreOf("Slider_Sound").y, game.centreOf("Slider_Music").y);
}

TEST_F(Menu, EverySwitchShowsAndChangesItsOwnOption) {
    const struct {
        const char* panel;
        const char* box;
        // A pointer to member lets one loop read and flip the option behind each box.
        bool UserDataList::*option;
    } cases[] = {
        {"Options", "PlayGameService", &UserDataList::PlayGameService},
        {"Options", "Shake", &UserDataList::EnableShake},
        {"Options", "DamageLog", &UserDataList::DamageLog},
        {"Options", "NearestPath", &UserDataList::NearestPath},
        {"Graphics", "Explosion", &UserDataList::EnableExplosion},
        {"Graphics", "Smoke", &UserDataList::EnableSmoke},
        {"Graphics", "Leaves", &UserDataList::EnableLeaves},
        {"Graphics", "Water", &UserDataList::EnableWater},
        {"Graphics", "CanvasAnimate", &UserDataList::EnableCanvasAnimate},
        {"Graphics", "FontShadow", &UserDataList::FontShadow},
        {"Graphics", "MaxScale", &UserDataList::MaxScale},
        {"Graphics", "60FPS", &UserDataList::Enable60FPS},
        {"Graphics", "FPS", &UserDataList::DisplayFPS},
    };
    for (const auto& [panel, box, option] : cases) {
        SCOPED_TRACE(box);
        const std::string name = std::string("CheckBox_") + box;
        click(std::string("Button_") + panel);
        // A full copy is compared after the click, so a box that also changes another option
        // fails, not just one that misses its own.
        UserDataList expected = options();
        EXPECT_EQ(game.object(name).get<Toggle>().isOn(), expected.*option);
        expected.*option = !(expected.*option);
        game.data().ModifyUserData = false;
        click(name);
        EXPECT_TRUE(options() == expected);
        EXPECT_TRUE(game.data().ModifyUserData);
        click("Button_Back");
    }
    // By now each option has been flipped once. The frame rate has fallen to 30, the game service
    // is disconnected, and the exit label has lost its shadow, while the support label keeps one
    // regardless of the option.
    EXPECT_EQ(gameTime().targetFrameRate, 30);
    EXPECT_FALSE(game.data().isConnected());
    EXPECT_FALSE(menu().label_Exit->object().get<Shadow>().isEnabled());
    EXPECT_TRUE(menu().label_Support->object().get<Shadow>().isEnabled());
}

TEST_F(Menu, SlidersSetTheirOptionsAndStartingSavesThem) {
    click("Button_Graphics");
    // A click lands on the centre of the slider and so sets about 0.5.
    click("Slider_Trees");
    click("Button_Back");
    click("Button_Options");
    click("Slider_Sound");
    // Dragging to the corner of the screen pulls the slider past its lower end, which gives
    // exactly 0.
    game.drag(game.centreOf("Slider_Music"), {0, 0});
    click("Button_Back");
    click("Button_Start");
    EXPECT_FALSE(reaches("LevelScene", 0.9f));
    ASSERT_TRUE(reaches("LevelScene"));

    // Resets the options in memory, so the values checked below can only come from the store.
    options() = {};
    game.data().LoadUserData();
    EXPECT_NEAR(options().TreesAlpha, 0.5f, 0.01f);
    EXPECT_NEAR(options().SoundVolume, 0.5f, 0.01f);
    EXPECT_EQ(options().MusicVolume, 0);
}

TEST_F(Menu, TheBackKeyClosesAPanelAndThenExits) {
    click("Button_Graphics");
    game.tapKey(Key::Escape);
    // The first Escape is used up by the open panel, so the game must still be running.
    game.wait(1);
    EXPECT_FALSE(game.isShown("Panel_Graphics"));
    EXPECT_FALSE(world().exit());

    click("Button_Options");
    click("Button_Back");
    // Leaves an unsaved change behind. The flag must be cleared again on the way out, which is the
    // sign that the change was saved.
    options().DisplayFPS = game.data().ModifyUserData = true;
    game.tapKey(Key::Escape);
    EXPECT_TRUE(game.waitUntil([] { return world().exit().has_value(); }, 0.7f));
    EXPECT_FALSE(game.data().ModifyUserData);
}

TEST_F(Menu, QuittingByWayOfTheCloudWaitsForBothDocuments) {
    // The two documents finish one after the other. A saved first one is not enough while the
    // second is still in PROCESS_SAVE, and an ERROR counts as finished, so a failed save cannot
    // hold up quitting.
    game.data().CloudStatus_UserData = DataManager::CLOUD_STATUS::CONNECT;
    game.data().CloudStatus_UserDataLevels = DataManager::CLOUD_STATUS::PROCESS_SAVE;
    menu().startRoutine(menu().QuitRoutine());
    game.data().CloudStatus_UserData = DataManager::CLOUD_STATUS::SUCCESS_SAVE;
    game.wait(1);
    EXPECT_FALSE(world().exit());
    game.data().CloudStatus_UserDataLevels = DataManager::CLOUD_STATUS::ERROR;
    game.frame();
    EXPECT_TRUE(world().exit());
}

TEST_F(Menu, ClearingProgressAsksFirstAndKeepsOnlyTheCoins) {
    DataManager& data = game.data();
    const int startingCoins = data.GetCoins();
    data.AddCoins(50);
    recordResult("Level 01", "easy", 100, 3);
    std::string& upgrade = data.Dictionary_UpgradeStatus["TOWER_LAZER"]["UPGRADE_1"];
    upgrade = "open";
    data.SaveUserDataUpgradeStatus();
    store().setInt("rate_game", 1);

    click("Button_Options");
    click("Button_ClearProgress");
    // Declining must leave the three stars just recorded.
    click("Button_KeepProgress");
    EXPECT_EQ(data.GetStars(), 3);

    click("Button_ClearProgress");
    click("Button_ReallyClear");
    EXPECT_EQ(data.GetStars(), 0);
    // Looked up anew rather than through the reference taken above, since clearing may have
    // replaced the entries.
    EXPECT_EQ(data.Dictionary_UpgradeStatus["TOWER_LAZER"]["UPGRADE_1"], "close");
    EXPECT_FALSE(store().has("rate_game"));
    EXPECT_FALSE(isInteractable("Button_ClearProgress"));
    data.LoadUserData();
    // Clearing keeps the balance and grants the starting coins once more. With a start of 100 that
    // makes 100 + 50 + 100 = 250.
    EXPECT_EQ(data.GetCoins(), 2 * startingCoins + 50);
}

TEST_F(Menu, SupportGetsAnEscapedReport) {
    // Holds a plus, blanks, an ampersand and a letter outside ASCII. Each would garble the address
    // if left as it is; the Ü becomes the two UTF-8 bytes C3 9C.
    systemInfo().deviceModel = "A+B & Ü";
    click("Button_Options");
    click("Button_Support");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened[0], StartsWith("mailto:" + settings().supportAddress + "?subject=Support%20-%20"));
    // Hex digits of either case are valid in an escape, so they are brought to one form before
    // comparing. The three line breaks leave the player room above the report.
    EXPECT_THAT(replaceAll(replaceAll(opened[0], "%0d", "%0D"), "%0a", "%0A"),
                HasSubstr("&body=%0D%0A%0D%0A%0D%0AApplication"));
    EXPECT_THAT(opened[0], testing::ContainsRegex("A%2[bB]B%20%26%20%[cC]3%9[cC]"));
    // Some mail programs show a plus as it stands, so blanks have to be written as %20.
    EXPECT_THAT(opened[0], Not(HasSubstr("+")));
    EXPECT_EQ(game.events("ButtonClick_Support").size(), 1u);

    const std::string userLine = "\r\nUserID: " + push().userId();
    EXPECT_THAT(SupportMail::deviceReport(7), EndsWith("Value: 7\r\nDeviceID: " + systemInfo().deviceId + userLine));
    // The second argument is appended after the user's line.
    EXPECT_THAT(SupportMail::deviceReport(7, "\r\n"), EndsWith(userLine + "\r\n"));
}

TEST_F(Menu, LeadsToTheLeaderboardAndTheOtherGames) {
    std::vector<std::string> boards;
    game.services().gameServices.leaderboardPresenter = [&](const auto&, const std::string& id) {
        boards.push_back(id);
    };
    // Opened again now that the presenter is in place.
    open("MenuScene");
    click("Button_MoreGames");
    click("Button_Options");
    click("Button_Leaderboard");
    EXPECT_THAT(opened, ElementsAre(settings().moreGamesPage));
    EXPECT_THAT(boards, ElementsAre(game.data().Dictionary_LeaderBoard["All"]));

    // The game is signed out before the menu is built again, so a connection found afterwards
    // would come from the menu itself.
    game.data().SignOut();
    open("MenuScene");
    click("Button_Options");
    EXPECT_FALSE(game.data().isConnected()) << "Showing the option must not sign in";
    EXPECT_FALSE(isInteractable("Button_Leaderboard"));
}

TEST_F(Menu, EveryAnswerButOneLeadsBackFromTheRating) {
    const struct {
        const char* button;
        const char* scene;
        // Null means that the answer must open neither a page nor a mail.
        const char* address;
    } cases[] = {{"Button_Like", "MenuScene", "https://"},
                 {"Button_Questions", "MenuScene", "?subject=Questions%20and%20suggestions&body="},
                 {"Button_NoThanks", "MenuScene", nullptr},
                 {"Button_Improvement", "LevelScene", "?subject=It%20needs%20improvement%20-%20"}};
    for (const auto& [button, scene, address] : cases) {
        SCOPED_TRACE(button);
        // Emptied on each pass, so an address from an earlier answer cannot count for this one.
        opened.clear();
        click("Button_Options");
        click("Button_Rate");
        ASSERT_TRUE(reaches("RateScene"));
        game.frame();
        click(button);
        ASSERT_TRUE(reaches(scene));
        game.frame();
        if (address)
            EXPECT_THAT(opened, ElementsAre(HasSubstr(address)));
        else
            EXPECT_TRUE(opened.empty());
    }

    // Without the earlier record, rate_game can only come from this visit, which shows that
    // leaving by Escape counts as an answer too.
    store().removeAll();
    open("RateScene");
    game.tapKey(Key::Escape);
    EXPECT_TRUE(reaches("LevelScene"));
    EXPECT_TRUE(store().has("rate_game"));
}

}  // namespace
}  // namespace ember
