/*
 * Tests the account, leaderboards and achievements that are kept locally, and also the analytics
 * log and the check of the settings. The Account fixture signs in first; its tests then write
 * through gameServices() or the DataManager and read back from the account, the files in the
 * profile's cloud folder or the texts on screen. Answers and views come a frame after they are
 * asked for, so a frame is run between asking and looking.
 */
#include <gmock/gmock.h>

#include "core/service_keys.h"
#include "core/texts.h"
#include "engine/format/date_time.h"
#include "engine/storage/files.h"
#include "engine/ui/grid_layout.h"
#include "scenes/services/popup.h"
#include "support/test_game.h"
#include "support/throws.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Account : public testing::Test {
protected:
    Account() {
        data.SignIn();
        game.frames(5);
    }

    // Commits one revision and returns whether it was accepted. EXPECT_FALSE checks that the
    // optional is still empty, that is, that no answer came inside the call; it says nothing about
    // the outcome. The answer is due in the very next frame, and value() throws if that frame
    // brought none.
    bool commit(const std::string& name, std::int64_t playedTime, const std::string& text) {
        std::optional<bool> answer;
        gameServices().commit({name}, {"", playedTime, text}, [&](bool succeeded) { answer = succeeded; });
        EXPECT_FALSE(answer);
        game.frame();
        return answer.value();
    }

    // Has to stand before the two references below, which are initialised from it: members are
    // constructed in the order of their declaration.
    TestGame game;
    DataManager& data = game.data();
    const LocalAccount& account = game.services().gameServices.account();
};

TEST_F(Account, KeepsTheRevisionThatWasPlayedLongest) {
    EXPECT_TRUE(commit("../doc", 20, "long"));
    EXPECT_FALSE(commit("../doc", 10, "short"));
    EXPECT_EQ(account.document("../doc").data, "long");
    // The one .json in the cloud folder shows two things: the "../" in the name did not lead the
    // file out of it, and both commits went to the same file.
    EXPECT_EQ(listFiles(game.profile() / "cloud", ".json").size(), 1u);

    data.SignOut();
    // A played time of 30 would beat the stored 20, so it is the sign-out alone that refuses this
    // one.
    EXPECT_FALSE(commit("../doc", 30, "longer"));
}

TEST_F(Account, ACopyDatedAfterNowByAClockSetAheadGivesWayToTheNextOne) {
    const std::int64_t now = DateTime::now().ticks;
    // A tick is 100 ns, 10,000,000 to the second. The first factor is 64 bits wide so that the
    // whole product is; a year of ticks does not fit in an int.
    const std::int64_t inAYear = now + std::int64_t{365} * 24 * 3600 * 10'000'000;
    EXPECT_TRUE(commit("doc", inAYear, "ahead"));
    // This time is less than the stored one, yet it wins because the stored one lies in the
    // future. From here on the usual rule holds again, and now - 1 loses to now.
    EXPECT_TRUE(commit("doc", now, "back"));
    EXPECT_FALSE(commit("doc", now - 1, "older"));
    EXPECT_EQ(account.document("doc").data, "back");
}

TEST_F(Account, ADamagedFileFailsAReadAndIsSetAsideByAWrite) {
    commit("doc", 20, "text");
    const auto file = listFiles(game.profile() / "cloud", ".json").at(0);
    // Still valid JSON, but with a number where the commit had stored a text.
    writeFile(file, R"({"data": 5})");

    // Begins with a text, so that the nullopt expected below can come from the callback alone.
    std::optional<std::string> text = "unanswered";
    gameServices().read({"doc"}, [&](auto answer) { text = std::move(answer); });
    game.frame();
    EXPECT_EQ(text, std::nullopt);
    EXPECT_TRUE(logWatch().saw(file.string()));

    // A played time of 1 would lose to the 20 of the first commit; it is accepted because the
    // damaged file no longer counts. The old content is kept beside it under the added ending.
    EXPECT_TRUE(commit("doc", 1, "anew"));
    EXPECT_EQ(readFile(file.string() + ".damaged"), R"({"data": 5})");
}

TEST_F(Account, TheLeaderboardsShowTheBestScoresAndClose) {
    const std::string board = data.Dictionary_LeaderBoard["Level 21 hard"];
    // Odd runs score 1000, 3000 and so on to 11000, even ones 2 to 12. Six scores in thousands are
    // followed by 12, 10, 8 and 6, so rank 10 reads 6. The second 11000 takes no rank of its own:
    // rank 2 is still 9 000.
    for (int run = 1; run <= 12; ++run) data.DM_SubmitScore(board, run % 2 ? run * 1000 : run);
    data.DM_SubmitScore(board, 11000);

    data.DM_ShowLeaderboard(board);
    game.frame();
    EXPECT_EQ(game.textOf("Rank_1/Points"), "11 000");
    EXPECT_EQ(game.textOf("Rank_2/Points"), "9 000");
    EXPECT_EQ(game.textOf("Rank_10/Points"), "6");
    game.click(data.Dictionary_LeaderBoard["Level 21 nightmare"]);
    EXPECT_TRUE(game.isShown("Scores/Empty"));
    game.click("Button_Close");
    EXPECT_FALSE(game.isShown("Leaderboards"));
}

TEST_F(Account, AchievementsNeverFallAndTheirViewKeepsTheBackKeyToItself) {
    const std::string id = data.Dictionary_Achivements["Level 08 easy"];
    data.DM_UnlockAchivements(id);
    // The first unlock, without a figure, stands at 100; this lower one must leave it there.
    data.DM_UnlockAchivements(id, 40);
    EXPECT_THAT(account.achievements(), ElementsAre(Pair(id, 100)));

    data.DM_ShowAchievements();
    game.frame();
    EXPECT_EQ(game.textOf("Achievements/Count"), "1 / 110");
    EXPECT_TRUE(game.isShown("Level 08 easy/Unlocked"));
    game.holdKey(Key::Escape);
    game.releaseKey(Key::Escape);
    // The key has just been let go, yet it reads as not released: the view has used it up, so that
    // a later reader in the same frame does not act on it too.
    EXPECT_FALSE(input().wasReleased(Key::Escape));
    EXPECT_FALSE(game.isShown("Achievements"));
}

TEST_F(Account, TheLeaderboardNamesEachBoardsDifficultyInWords) {
    data.DM_ShowLeaderboard();
    game.frame();
    for (const char* difficulty : DataManagerDefine::difficulties) {
        const std::string board = data.Dictionary_LeaderBoard[levelKey("Level 21", difficulty)];
        EXPECT_EQ(game.textOf(board + "/Difficulty"), localized(difficultyLabelKey(difficulty))) << difficulty;
    }
}

TEST_F(Account, AchievementsStayInTheTablesOrderWhateverTheirProgress) {
    // One card from the middle at 30 and the very last one unlocked: a list sorted by progress
    // would move both to the front.
    data.DM_UnlockAchivements(data.Dictionary_Achivements[killsKey(200000)], 30);
    data.DM_UnlockAchivements(data.Dictionary_Achivements["Level 12 nightmare"]);
    data.DM_ShowAchievements();
    game.frame();

    std::vector<std::string> cards;
    const GridLayout& list = *game.object("Achievements/List").findAllBelow<GridLayout>().front();
    for (const Object* card : list.object().children()) cards.push_back(card->name);
    ASSERT_EQ(cards.size(), 110);
    EXPECT_EQ(cards.front(), killsKey(100));
    // The kill milestones come first, so the last of them is at index size - 1 and the first level
    // card at index size.
    EXPECT_EQ(cards[std::size(killMilestones) - 1], killsKey(200000));
    EXPECT_EQ(cards[std::size(killMilestones)], "Level 01 easy");
    EXPECT_EQ(cards.back(), "Level 12 nightmare");
}

TEST(LocalAnalytics, WritesALineAnEventAndForgetsTheOldest) {
    const TempFolder folder;
    LocalAnalytics client(folder / "events");
    // The 0.1f has to be written as 0.1 and not with the digits that widening it to a double would
    // bring out.
    client.levelStart(3, {{"Difficulty", "easy"}, {"Duration", 0.1f}, {"Continue", false}});
    EXPECT_EQ(
        readFile(folder / "events"),
        R"({"event":"level_start","parameters":{"level_number":3,"Difficulty":"easy","Duration":0.1,"Continue":false}})"
        "\n");

    // 101 events far exceed 500 bytes. Whole lines must go from the front: what is left still
    // begins with an event's opening and ends with the year 2000.
    client.maxBytes = 500;
    for (int year = 1900; year <= 2000; ++year) client.setUserBirthYear(year);
    const std::string lines = readFile(folder / "events");
    EXPECT_LE(lines.size(), 500u);
    EXPECT_THAT(lines, testing::AllOf(testing::StartsWith("{\"event\""), testing::EndsWith("2000}}\n")));

    // The folder "missing" does not exist, and the failure to write is returned as a result.
    EXPECT_EQ(LocalAnalytics(folder / "missing/events").setUserGender(Gender::Female), AnalyticsResult::Failed);
}

TEST(Settings, AMissingOneIsNamed) {
    EXPECT_THAT([] { Settings settings(R"({"digest": {"prefixSalt": "A"}})"); },
                throwsWith("settings.json: /digest/suffixSalt"));
}

}  // namespace
}  // namespace ember
