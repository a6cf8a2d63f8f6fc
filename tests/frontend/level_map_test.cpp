/*
 * Drives the level-choosing scene with simulated drags, keys, wheel turns, touches and clicks, and
 * checks what the player would then see. The tests mostly arrange progress or saves in game.data()
 * first and open the scene afterwards, because the cards are built from that state. Results are
 * read back from UserData, from the MapIconData of a card or from the buttons. Level names do not
 * give the position: Level 01 is followed by Level 08 and then Level 04.
 */
#include "frontend/front_end_fixture.h"
#include "frontend/level_scene.h"
#include "frontend/map_icon_data.h"

namespace ember {
namespace {

class LevelMap : public FrontEndTest {
protected:
    LevelMap() {
        game.data();
        game.wait(0.5f);
    }

    const std::string& selected() { return game.data().UserData.CurrentLevelName; }
    const MapIconData& card(std::string_view name) { return game.object(name).get<MapIconData>(); }
    // Looks at the whole chain of parents, so a graphic under an inactive object counts as hidden
    // too.
    static bool isShown(const Ref<Graphic>& graphic) { return graphic->object().isActiveInHierarchy(); }

    // Negative pixels drag to the left, which leads on to the next level. The two seconds let the
    // strip come to rest before a position is read.
    void swipe(float pixels) {
        const Vec2 from = game.centreOf("Strip");
        game.drag(from, from + Vec2(pixels, 0));
        game.wait(2);
    }

    // The order of the names matters, as the pages follow it: with Level 04 before Level 01, the
    // card of Level 01 reads "Level 2". The new map is filled completely before it replaces the
    // old one, so the entries are looked up while the old one is still whole.
    void keepOnly(std::initializer_list<std::string> names) {
        LevelProgress kept;
        for (const std::string& name : names) kept[name] = level(name);
        game.data().Dictionary_LevelData = kept;
    }
};

TEST_F(LevelMap, AnyDragTurnsThePageExceptAtTheEnds) {
    keepOnly({"Level 01", "Level 08", "Level 04"});
    open("LevelScene");
    // Each pair is a drag and the level expected after it. The first drag pulls back at Level 01
    // and the fourth pulls on at Level 04, so both must leave the selection as it is.
    const std::pair<float, const char*> steps[] = {{40, "Level 01"},  {-40, "Level 08"}, {-40, "Level 04"},
                                                   {-40, "Level 04"}, {40, "Level 08"},  {40, "Level 01"}};
    for (const auto& [pixels, expected] : steps) {
        swipe(pixels);
        EXPECT_EQ(selected(), expected);
        // The position is checked besides the selection, since the strip could otherwise rest
        // between two cards.
        EXPECT_NEAR(game.centreOf(expected).x, 640, 0.5f);
        // Level 08 and Level 04 are still closed, so Play has to follow the selection.
        EXPECT_EQ(isInteractable("Button_Play"), selected() == "Level 01");
    }

    // From Level 01 the button leads to Level 08 and the first key to Level 04; the second key
    // finds no further level. One turn of the wheel then goes back to Level 08.
    game.click("Button_Next");
    game.tapKey(Key::Right);
    game.tapKey(Key::Right);
    EXPECT_EQ(selected(), "Level 04");
    game.turnWheel(game.centreOf("Strip"), 1);
    EXPECT_EQ(selected(), "Level 08");
}

TEST_F(LevelMap, OpensOnTheCurrentLevelInTheMiddle) {
    game.data().UserData.CurrentLevelName = "Level 12";
    open("LevelScene");
    EXPECT_EQ(selected(), "Level 12");
    EXPECT_NEAR(game.centreOf("Level 12").x, 640, 0.5f);
    // The number shown is the position among the levels, not the number in the name.
    EXPECT_EQ(card("Level 12").txtLevelName->text, "Level 21");

    game.data().UserData.CurrentLevelName = "No such level";
    open("LevelScene");
    EXPECT_EQ(selected(), "Level 01");

    // A single card is both the first and the last, so a drag has to end with it back in the
    // middle.
    keepOnly({"Level 01"});
    open("LevelScene");
    swipe(-40);
    EXPECT_NEAR(game.centreOf("Level 01").x, 640, 0.5f);
}

TEST_F(LevelMap, AScoreOpensTheNextLevelOnly) {
    // A star without points is not enough: the result has 0 points and 1 star, and Level 08 stays
    // locked. One point opens it below.
    recordResult("Level 01", "medium", 0, 1);
    open("LevelScene");
    EXPECT_TRUE(isShown(card("Level 08").imgLock));

    recordResult("Level 01", "hard", 1, 1);
    open("LevelScene");
    EXPECT_FALSE(isShown(card("Level 08").imgLock));
    // Loading again shows that the new status was stored and not just changed in memory.
    game.data().LoadUserDataLevels();
    EXPECT_EQ(level("Level 08").Status, "open");
    EXPECT_EQ(level("Level 04").Status, "close");
}

TEST_F(LevelMap, ACardShowsTheResultsOfTheSelectedDifficulty) {
    recordResult("Level 01", "easy", 5, 0);
    recordResult("Level 01", "medium", 1234567, 2);
    recordResult("Level 01", "nightmare", 9, 3);
    open("LevelScene");
    const MapIconData& first = card("Level 01");
    EXPECT_EQ(first.txtPointsValue->text, " 1 234 567");
    EXPECT_EQ(first.txtHealthValue->text, "17");
    EXPECT_EQ(first.txtTimeValue->text, "01:02:05");
    // The stars of a result pick its award: 0 gives blood, 2 silver and 3 gold.
    EXPECT_EQ(first.imgAwardEasy->sprite->name, "icons/award_blood");
    EXPECT_EQ(first.imgAwardMedium->sprite->name, "icons/award_silver");
    EXPECT_EQ(first.imgAwardNightmare->sprite->name, "icons/award_gold");
    EXPECT_TRUE(isShown(first.txtPointsValue) && isShown(first.imgAwardNightmare) && !isShown(first.imgAwardHard));

    // Hard has no result yet, which hides the points and also the awards earned at other
    // difficulties.
    game.click("Button_Hard");
    EXPECT_EQ(game.data().UserData.SelectedDifficulty, "hard");
    EXPECT_FALSE(isShown(first.txtPointsValue) || isShown(first.imgAwardEasy) || isShown(first.imgAwardNightmare));
    EXPECT_EQ(game.object("Button_Hard").get<Image>().sprite->name, "ui/button_selected");
    EXPECT_EQ(game.object("Button_Medium").get<Image>().sprite->name, "ui/button_steel");
}

TEST_F(LevelMap, ContinueNeedsTheLastSavedWaveOfThatDifficulty) {
    // Easy has a marker for wave 3 but no save of that wave, hard has neither, and medium has
    // both. The marker holds a plain 7, while the name of the save pads it to 007.
    DataManager& data = game.data();
    data.SaveStoreRecord("Save Game Level 01 easy.xml.lastwavesavegame", "3");
    data.SaveStoreRecord("Save Game Level 01 medium.xml.lastwavesavegame", "7");
    data.SaveStoreRecord("Save Game Level 01 medium Wave 007.xml", "<SaveGameXml/>");
    open("LevelScene");
    // Medium comes last so that it is still selected when Continue is clicked.
    for (const std::string difficulty : {"Easy", "Hard", "Medium"}) {
        game.click("Button_" + difficulty);
        EXPECT_EQ(isInteractable("Button_Continue"), difficulty == "Medium");
    }
    game.click("Button_Continue");
    ASSERT_TRUE(reaches("LoadScene"));
    EXPECT_TRUE(data.isContinueLoadLevel);
    EXPECT_EQ(data.WaveNumberLoadLevel, 7);

    // Play must clear what Continue left behind, or the level would start at wave 7 again.
    open("LevelScene");
    game.click("Button_Play");
    EXPECT_FALSE(data.isContinueLoadLevel || data.ModifyUserData);
    EXPECT_EQ(data.WaveNumberLoadLevel, 0);
}

TEST_F(LevelMap, OffersNoContinueWhereTheSaveOrItsMarkerFailsItsDigest) {
    const std::string marker = "Save Game Level 01 medium.xml.lastwavesavegame";
    const std::string save = "Save Game Level 01 medium Wave 007.xml";
    for (const std::string& damaged : {marker, save}) {
        SCOPED_TRACE(damaged);
        DataManager& data = game.data();
        // Both records are saved anew on each pass, so that just the damaged one fails.
        data.SaveStoreRecord(marker, "7");
        data.SaveStoreRecord(save, "<SaveGameXml/>");
        // Written straight to the store, beside the record, so the record keeps its text and
        // merely stops matching its digest.
        store().setString(damaged + EngineDefine::HASH_PREFIX, "0123456789ABCDEF0123456789ABCDEF");
        open("LevelScene");
        EXPECT_FALSE(isInteractable("Button_Continue"));
        EXPECT_FALSE(world().exit());
    }
}

TEST_F(LevelMap, FourKeysOrFourFingersOpenALevelAndLeavingSavesIt) {
    open("LevelScene");
    game.click("Button_Next");
    // The check comes before each key, so it covers none to three held keys; the fourth opens the
    // level.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(isInteractable("Button_Play"));
        game.holdKey(Key::Digit1 + i);
    }
    EXPECT_TRUE(isInteractable("Button_Play"));
    // With three keys left, Level 04 is not opened by the keyboard and the fingers have to do it.
    game.releaseKey(Key::Digit4);

    game.click("Button_Next");
    for (int finger = 0; finger < 4; ++finger) {
        EXPECT_TRUE(isShown(card("Level 04").imgLock));
        game.touch(finger, TouchPhase::Began, {20, 150});
    }
    EXPECT_FALSE(isShown(card("Level 04").imgLock));

    game.tapKey(Key::Escape);
    ASSERT_TRUE(reaches("MenuScene"));
    game.data().LoadUserDataLevels();
    EXPECT_EQ(level("Level 04").Status, "open");
}

TEST_F(LevelMap, GivesUpOnASilentCloudAndShowsWhatALateOneBrings) {
    DataManager& data = game.data();
    data.CloudStatus_UserData = data.CloudStatus_UserDataLevels = DataManager::CLOUD_STATUS::PROCESS_READ;
    game.openScene("LevelScene");
    const auto& map = game.object("LevelScene").get<LevelScene>();
    // The wait is still on after 3.8 seconds and has been given up by 4.8.
    game.wait(3.8f);
    EXPECT_EQ(data.CloudStatus_UserData, DataManager::CLOUD_STATUS::PROCESS_READ);
    game.wait(1);
    EXPECT_EQ(data.CloudStatus_UserData, DataManager::CLOUD_STATUS::ERROR);
    EXPECT_FALSE(map.isInit);

    // The answer that comes after giving up still builds the map, here from two levels.
    keepOnly({"Level 04", "Level 01"});
    data.CloudStatus_UserDataLevels = DataManager::CLOUD_STATUS::SUCCESS_READ;
    game.frames(2);
    ASSERT_EQ(map.MapIconDataList.size(), 2u);
    EXPECT_EQ(card("Level 01").txtLevelName->text, "Level 2");
    EXPECT_EQ(selected(), "Level 01");
}

TEST_F(LevelMap, ShowsTheLeaderboardOfTheSelection) {
    // Starts as a word that is no board, so a presenter that is not called shows up.
    std::string board = "none";
    game.services().gameServices.leaderboardPresenter = [&](const auto&, const std::string& id) { board = id; };
    open("LevelScene");
    game.click("Button_Hard");
    game.click("Button_Leaderboard");
    EXPECT_EQ(board, lookUp(game.data().Dictionary_LeaderBoard, "Level 01 hard"));

    game.data().Dictionary_LeaderBoard.clear();
    game.click("Button_Leaderboard");
    EXPECT_EQ(board, "");
}

}  // namespace
}  // namespace ember
