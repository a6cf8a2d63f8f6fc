/*
 * Follows the way from a chosen level through an optional advert and the loading screen into play.
 * The fixture registers an artificial level whose load lasts a given number of frames, which lets
 * the tests compare the shown percentage with the real progress. The last part runs on an asset
 * folder that has no levels, to see how the loading screen ends when even its fallback cannot be
 * loaded.
 */
#include "frontend/front_end_fixture.h"
#include "frontend/load_scene.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Loading : public FrontEndTest {
protected:
    /// An empty level, whose load takes so many frames.
    void addLevel(std::size_t framesToLoad) {
        // The steps all return a null pointer, so they bring no content and just use up frames.
        world().addScene(
            "Test level",
            {[] {}, std::vector(framesToLoad, std::function([] { return std::shared_ptr<const void>(); }))});
        game.data().UserData.CurrentLevelName = "Test level";
    }

    LoadScene& scene() { return game.object("LoadScene").get<LoadScene>(); }
};

TEST_F(Loading, CountsUpInStepsAndThenEntersTheLevel) {
    addLevel(0);
    game.openScene("LoadScene");
    // Set right after opening, since the shown sequence depends on it. With 12 the label climbs by
    // 9 from 0 to 90.
    scene().rndStepPercent = 12;
    EXPECT_FALSE(scene().labelInfo->text.empty());

    const float start = gameTime().now();
    std::vector<int> shown;
    // The limit of 500 frames ends the loop if the level is never entered. A value that stays for
    // several frames is noted once, and 100 is left out.
    for (int frame = 0; frame < 500 && world().activeScene() == "LoadScene"; ++frame, game.frame()) {
        // stoi stops at the blank in "90 %" and gives 90.
        const int percent = std::stoi(scene().labelPercent->text);
        if (percent < 100 && (shown.empty() || shown.back() != percent)) shown.push_back(percent);
    }
    EXPECT_THAT(shown, ElementsAre(0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90));
    EXPECT_EQ(world().activeScene(), "Test level");
    EXPECT_NEAR(gameTime().now() - start, 1.6f, 0.1f);
}

TEST_F(Loading, WaitsShortOfTheEndForASlowLevel) {
    addLevel(200);
    game.openScene("LoadScene");
    scene().rndStepPercent = 11;
    game.wait(4);
    // The count has long run out by now, as a quick level is entered after about 1.6 seconds, so
    // the label holds at 90 until the load is done.
    EXPECT_EQ(scene().labelPercent->text, "90 %");
    EXPECT_TRUE(reaches("Test level"));
}

TEST_F(Loading, AnUnknownLevelGivesWayToTheFirst) {
    game.data().UserData.CurrentLevelName = "No such level";
    // Cleared first, so that finding it set shows that the replaced name is marked for saving.
    game.data().ModifyUserData = false;
    open("LoadScene");
    EXPECT_EQ(game.data().UserData.CurrentLevelName, "Level 01");
    EXPECT_TRUE(game.data().ModifyUserData);
}

TEST_F(Loading, AnAdvertComesFirstAndAlwaysLetsThePlayerGoOn) {
    Adverts::Answer endAdvert;
    // Keeps the callback instead of calling it, so the test decides when and how the advert ends.
    game.services().adverts.presenter = [&](Adverts::Answer onEnd) { endAdvert = std::move(onEnd); };
    game.data().isRemoveAds = false;

    for (const auto outcome : {AdvertOutcome::Failed, AdvertOutcome::Skipped, AdvertOutcome::Finished}) {
        // Gives each pass a fresh window; otherwise the advert counted before would keep the next
        // from showing.
        game.skipWallClock(std::chrono::hours(1));
        store().remove("ads_ll_12");
        open("LevelScene");
        game.click("Button_Play");
        ASSERT_TRUE(reaches("AdsShowScene"));
        EXPECT_FALSE(reaches("LoadScene", 1));
        // The exchange empties endAdvert before the answer runs, so a later pass cannot answer
        // with an old callback.
        std::exchange(endAdvert, {})(outcome);
        EXPECT_TRUE(reaches("LoadScene", 0.1f));
        EXPECT_THAT(store().getString("ads_ll_12"), HasSubstr("\"NumberOfShowAds\":1"));
    }
    // A failed advert counts as started, but neither as skipped nor as complete.
    EXPECT_EQ(game.events("advert_start").size(), 3u);
    EXPECT_EQ(game.events("advert_skip").size(), 1u);
    EXPECT_THAT(game.events("advert_complete"), ElementsAre(HasSubstr(R"("Level":1,"Difficulty":"medium","Coins":)")));

    // The window is used up now.
    game.openScene("AdsShowScene");
    EXPECT_TRUE(reaches("LoadScene", 0.4f));
    EXPECT_EQ(game.events("advert_start").size(), 3u);
}

/// The game's assets without a single level.
class WithoutLevels {
public:
    // Links the entries of the real assets instead of copying them and puts an empty folder in
    // place of the levels.
    WithoutLevels() {
        for (const auto& entry : std::filesystem::directory_iterator(bakedAssets()))
            if (entry.path().filename() != "levels")
                std::filesystem::create_directory_symlink(entry.path(), folder_ / entry.path().filename());
        std::filesystem::create_directory(folder_ / "levels");
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    TempFolder folder_;
};

TEST(LevelLoad, WithoutEvenTheFirstLevelTheErrorIsLoggedAndTheLoadingScreenStays) {
    // Declared before the game, and so destroyed after it, because the game reads from this
    // folder.
    const WithoutLevels assets;
    TestGame game({.assets = assets.path()});
    game.data().UserData.CurrentLevelName = "No such level";
    game.openScene("LoadScene");
    game.wait(2);
    // The unknown name has already given way to Level 01, which is why the error names that level.
    EXPECT_TRUE(logWatch().takeErrors("LoadSceneAsync(Level 01) Error"));
    EXPECT_EQ(world().activeScene(), "LoadScene");
    EXPECT_EQ(game.data().UserData.CurrentLevelName, "Level 01");
}

}  // namespace
}  // namespace ember
