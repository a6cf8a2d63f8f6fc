/*
 * Tests two ways in which the game hands things out: adverts, which are limited by windows of
 * time, and gifts, which arrive as JSON files in the profile's push folder. The advert tests move
 * the wall clock and compare what is allowed, and record the callbacks of each show in the order
 * they are heard. The gift tests drop files into the inbox, let frames run, and then compare the
 * coins in memory with the store on disk. Many of them open a second Store on the same file,
 * because only that shows what would survive the end of the game.
 */
#include <sqlite3.h>

#include "core/fixtures.h"
#include "engine/storage/files.h"
#include "services/local/local_push.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class AdvertWindow : public testing::Test {
protected:
    // Notes the outcome in `heard`. A result other than Finished is noted as "skipped", and a show
    // that cannot run or is broken off comes through the separate failure callback.
    void show(const std::string& placement = "rewardedVideo") {
        game.data().ShowAdsVideo(
            placement, "ads_c_12",
            [this](ADS_RESULT result) { heard.emplace_back(result == ADS_RESULT::Finished ? "finished" : "skipped"); },
            [this] { heard.emplace_back("failed"); });
    }
    bool allowsVideo() { return game.data().isShowAdsVideo("rewardedVideo", "ads_c_12"); }

    // Declared before the game and so destroyed after it: a callback that fires while the game
    // shuts down still finds the list.
    std::vector<std::string> heard;
    TestGame game;
};

TEST_F(AdvertWindow, AllowsItsShowsUntilASpanHasPassedWithoutOne) {
    // This window is shut at first and open after the two rounds, some 1200 seconds later, without
    // a show of its own in between.
    EXPECT_FALSE(game.data().isShowAdsVideo("video", "ads_ll_12"));
    for (int video = 0; video < 2; ++video) {
        EXPECT_TRUE(allowsVideo());
        show();
        EXPECT_FALSE(allowsVideo());
        game.wait(6);
        game.skipWallClock(600s);
    }
    // Both shows are used up. The 6 seconds of waiting, the 600 skipped and the 295 to come make
    // 901, just past the span of 900.
    EXPECT_FALSE(allowsVideo());
    EXPECT_TRUE(game.data().isShowAdsVideo("video", "ads_ll_12"));
    game.skipWallClock(295s);
    EXPECT_TRUE(allowsVideo());

    // An unknown placement passes the check of time but is still not allowed, whereas an unknown
    // window throws an error that names it.
    EXPECT_FALSE(game.data().isShowAdsVideo("unknown", "ads_c_12"));
    EXPECT_TRUE(game.data().CheckTimeOutAdsVideo("unknown", "ads_c_12"));
    EXPECT_THAT([&] { game.data().CheckTimeOutAdsVideo("video", "ads_x"); }, throwsWith("ads_x"));
}

TEST_F(AdvertWindow, ShowsCountedOnAClockSetAheadMakeItWaitOnlyItsLengthFromNow) {
    game.data();
    ShowAdsType& window = DataManager::Dictionary_ShowAds["ads_c_12"];
    // The LL suffix keeps the product in 64 bits: a year is 31,536,000 seconds even before it is
    // turned into ticks.
    constexpr std::int64_t year = 365LL * 24 * 3600 * DateTime::ticksPerSecond;
    struct Case {
        std::int64_t ahead;
        std::chrono::seconds wait;
    };
    // Within its length, a show to come is taken as it stands: the clock may have gone back an hour in autumn.
    for (const Case test :
         {Case{74 * year, 900s}, {901 * DateTime::ticksPerSecond, 900s}, {600 * DateTime::ticksPerSecond, 1500s}}) {
        // Two shows use up the window. A start 74 years or 901 seconds ahead is beyond the length
        // of 900, so the wait is 900 from now; one 600 ahead is kept, which makes 600 + 900 =
        // 1500.
        window.NumberOfShowAds = 2;
        window.BeginTicks = DateTime::now().ticks + test.ahead;
        EXPECT_FALSE(allowsVideo());
        // Two seconds short it must still refuse, and three seconds later, one past the wait, it
        // must allow.
        game.skipWallClock(test.wait - 2s);
        EXPECT_FALSE(allowsVideo()) << test.ahead;
        game.skipWallClock(3s);
        EXPECT_TRUE(allowsVideo()) << test.ahead;
    }
}

TEST_F(AdvertWindow, TheCardRunsOutIsSkippedOrFailsEvenWhileTimeStands) {
    game.data();
    // Game time stands still from here on, so the card has to run out on a different clock:
    // nothing is heard after 4 seconds, and the end comes within 6.
    gameTime().scale = 0;
    show();
    game.wait(4);
    EXPECT_THAT(heard, ElementsAre());
    game.wait(2);

    // The shows follow one another without a wait, since showing does not depend on what
    // isShowAdsVideo would answer.
    show();
    game.click("Button_SkipAdvert");
    show();
    game.tapKey(Key::Escape);
    show();
    world().addScene("Elsewhere", {[] {}});
    // Leaving the scene with the card up ends that show as a failure, not as a skip.
    game.openScene("Elsewhere");
    show("unknown");
    EXPECT_THAT(heard, ElementsAre("finished", "skipped", "skipped", "failed", "failed"));
    EXPECT_EQ(DataManager::Dictionary_ShowAds["ads_c_12"].NumberOfShowAds, 6);
    EXPECT_FALSE(game.isShown("AdvertCard"));
}

TEST_F(AdvertWindow, WithoutAdvertsNothingIsAllowedOrCounted) {
    settings().advertsGameId = "";
    EXPECT_FALSE(allowsVideo());
    show();
    EXPECT_THAT(heard, ElementsAre("failed"));
    // A show that fails at once must not start the window's span.
    EXPECT_EQ(DataManager::Dictionary_ShowAds["ads_c_12"].BeginTicks, 0);
}

TEST_F(AdvertWindow, OnlyTheVideosTakeNewLimitsAndAnUnreadableRecordIsIgnored) {
    // The unreadable record is in the store before the data is first asked for, and the four
    // windows still appear with their keys in order.
    store().setString("sads_12", "rubbish");
    DataManager& data = game.data();
    auto& windows = DataManager::Dictionary_ShowAds;
    EXPECT_THAT(keysOf(windows), ElementsAre("ads_ll_12", "ads_c_12", "ads_m_12", "ads_h_12"));

    windows["ads_c_12"] = windows["ads_m_12"] = {3, 4, 5, 6};
    data.SaveAdsData();
    data.ad_count_rewarded_shows = 7;
    data.LoadAdsData();
    // Loading puts 7, from ad_count_rewarded_shows, and 900 over the last two values of this
    // window, and keeps its first two as saved. The other window comes back just as it was saved.
    EXPECT_EQ(windows["ads_c_12"].toJson(), ShowAdsType({3, 4, 7, 900}).toJson());
    EXPECT_EQ(windows["ads_m_12"].toJson(), ShowAdsType({3, 4, 5, 6}).toJson());
}

class Gifts : public testing::Test {
protected:
    Gifts() {
        // "broken" leads to COINS_2, which has no entry among the prices below, so granting it
        // fails.
        settings().coinPackProducts = {{"small", "COINS_1"}, {"broken", "COINS_2"}};
        data.UserData = {};
        // A bonus that is not a number adds nothing: "small" is worth 100 coins, and a rewarded
        // video 20 + 5 = 25.
        data.Dictionary_Price = {{"COINS_1", {{"coins", "100"}, {"coins_bonus", "lots"}}},
                                 {"COINS_ADS", {{"coins", "20"}, {"coins_bonus", "5"}}}};
    }

    // Puts the text into the inbox file and lets a second pass, in which the game looks there.
    void open(const std::string& notification) {
        writeFile(file, notification);
        game.wait(1);
    }

    // The two members below are initialised from the game, so it has to stay first.
    TestGame game;
    DataManager& data = game.data();
    std::filesystem::path file = game.profile() / "push/note.json";
};

TEST_F(Gifts, AreGrantedAndSavedOnce) {
    data.isRemoveAds = false;
    // The key alone decides: values of 1, an empty string and 0 are all granted, and the unknown
    // "other" is passed over.
    const std::string notification = R"({"id": "n1", "data": {"small": 1, "other": 2, "rewardedVideo": "", ")" +
                                     settings().removeAdsProduct + "\": 0}}";
    open(notification);
    // The same id again grants nothing, so the coins stay at 100 + 25 = 125.
    open(notification);
    EXPECT_EQ(data.GetCoins(), 125);
    EXPECT_TRUE(data.isRemoveAds);
    EXPECT_FALSE(exists(file));

    const Store saved(game.profile() / "store.db");
    EXPECT_EQ(saved.getInt("nIDn1"), 1);
    EXPECT_EQ(deserialize<TextDictionary>(saved.getString("UserData.xml"))["xc"], "125");
}

TEST_F(Gifts, ThoseBeforeAFaultStay) {
    // The video's 25 coins stay, "broken" stops the rest, and "small" is not reached. The id is
    // still recorded, so the notification counts as taken.
    open(R"({"id": 2, "data": {"rewardedVideo": 1, "broken": 1, "small": 1}})");
    EXPECT_EQ(data.GetCoins(), 25);
    EXPECT_TRUE(store().has("nID2"));
}

TEST_F(Gifts, AMalformedNotificationIsRefusedLoggedAndChangesNothing) {
    const auto keysBefore = store().keys();
    for (const char* text : {R"({"id": "n", "data": {"small")", R"({"data": {"small": 1}})", "[]",
                             R"({"id": "", "data": {"small": 1}})", R"({"id": "n", "data": ["small"]})"}) {
        LogWatch log;
        // The name grows by one ".json" each round, so each text arrives as a new file and the log
        // line must show that path.
        file += ".json";
        open(text);
        // Two more seconds would bring further lines if a refused file were tried again; exactly
        // one is expected.
        game.wait(2);
        EXPECT_THAT(log.lines(), ElementsAre(testing::HasSubstr(file.string() + " is refused"))) << text;
    }
    EXPECT_EQ(data.GetCoins(), 0);
    EXPECT_EQ(store().keys(), keysBefore);
}

TEST_F(Gifts, ACrowdedInboxIsTakenAFewAFrameEachFramesGiftsSavedTogether) {
    constexpr int count = 95;
    for (int i = 0; i < count; ++i)
        writeFile(game.profile() / fmt::format("push/{:03}.json", i), fmt::format(R"({{"id": {}, "data": )"
                                                                                  R"({{"rewardedVideo": 1}}}})",
                                                                                  i));
    const auto inboxCount = [&] { return listFiles(game.profile() / "push", ".json").size(); };
    int frames = 0;
    // The limit on frames ends the loop should the inbox stop emptying; the total below then
    // fails.
    for (std::size_t left = count; left > 0 && frames < 1000; ++frames) {
        game.frame();
        // What left the folder during this one frame, which is then held against the limit per
        // frame.
        const std::size_t taken = left - inboxCount();
        left -= taken;
        EXPECT_LE(taken, LocalPush::mostOpenedPerFrame);
        // After a frame that took files, the coins on disk must already equal those in memory.
        if (taken > 0) {
            const Store saved(game.profile() / "store.db");
            EXPECT_EQ(deserialize<TextDictionary>(saved.getString("UserData.xml"))["xc"],
                      std::to_string(data.GetCoins()));
        }
    }
    EXPECT_EQ(data.GetCoins(), 25 * count);
    const Store saved(game.profile() / "store.db");
    for (int i = 0; i < count; ++i) EXPECT_TRUE(saved.has(fmt::format("nID{}", i)));
}

TEST_F(Gifts, TextFromAnInboxFileIsEscapedInTheLog) {
    const LogWatch log;
    // These bytes are not valid UTF-8, so parsing fails and the parser's own message carries them
    // towards the log.
    open("{\"id\": \"\xff\xfe\"}");
    file.replace_filename("other.json");
    open(R"({"id": "bell\u0007\u001b[31m", "data": {"broken": 1}})");
    ASSERT_THAT(log.lines(), ElementsAre(HasSubstr("is refused"), HasSubstr("were cut short")));
    EXPECT_THAT(log.lines()[0], HasSubstr("last read: '\"\\xFF'"));
    EXPECT_THAT(log.lines()[1], HasSubstr("notification bell\\x07\\x1B[31m were"));
    for (const auto& line : log.lines()) EXPECT_EQ(line.find_first_of("\x07\x1b\xff\xfe"), std::string::npos) << line;
}

TEST_F(Gifts, AFileTooLargeForANotificationIsRefusedUnreadNamedAndMovedAside) {
    const LogWatch log;
    const auto big = game.profile() / "push/big.json";
    // The padding alone is as long as the limit, so the whole file is over it. It is otherwise a
    // valid gift, which leaves size as the only ground for refusal.
    writeFile(big, R"({"id": "big", "data": {"rewardedVideo": 1}, "padding": ")" +
                       std::string(LocalPush::largestFile, 'x') + "\"}");
    open(R"({"id": "small", "data": {"rewardedVideo": 1}})");
    game.wait(1);

    // Only the small file's 25 coins arrive, so the large one does not hold up those after it.
    EXPECT_EQ(data.GetCoins(), 25);
    EXPECT_FALSE(store().has("nIDbig"));
    EXPECT_FALSE(exists(big));
    EXPECT_TRUE(exists(game.profile() / "push/refused/big.json"));
    EXPECT_THAT(log.lines(),
                ElementsAre(AllOf(HasSubstr(big.string() + " is refused unread"), HasSubstr("refused/big.json"))));
}

TEST_F(Gifts, FramesWithGiftsLeftToTakeKeepTheFullRate) {
    for (int i = 0; i < 25; ++i)
        writeFile(game.profile() / fmt::format("push/{:02}.json", i),
                  fmt::format(R"({{"id": "rate{}", "data": {{"rewardedVideo": 1}}}})", i));
    const auto inboxCount = [&] { return listFiles(game.profile() / "push", ".json").size(); };
    // Waits for the first files to go, since the rate need not be held before the inbox is looked
    // at.
    ASSERT_TRUE(game.waitUntil([&] { return inboxCount() < 25; }, 1));
    while (inboxCount() > 0) {
        EXPECT_TRUE(gameTime().isFullRateHeld()) << inboxCount() << " left";
        game.frame();
    }
    // One frame with nothing left to take is enough to let the rate go.
    game.frame();
    EXPECT_FALSE(gameTime().isFullRateHeld());
    EXPECT_EQ(data.GetCoins(), 25 * 25);
}

TEST(GiftsInALinkedInbox, AreLeftWhereTheyLie) {
    const TempFolder profile;
    const TempFolder elsewhere;
    const auto gift = elsewhere / "gift.json";
    writeFile(gift, R"({"id": "linked", "data": {"rewardedVideo": 1}})");
    // The link is made before the game starts, so the game meets it in place of its own folder.
    std::filesystem::create_symlink(elsewhere.path(), profile / "push");
    const LogWatch log;
    TestGame game({.profile = profile.path()});
    // Read from the profile as it starts, since this test sets no balance of its own.
    const int coins = game.data().GetCoins();
    game.wait(3);

    EXPECT_TRUE(exists(gift));
    EXPECT_EQ(game.data().GetCoins(), coins);
    EXPECT_FALSE(store().has("nIDlinked"));
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr((profile / "push").string() + " is a link")));
}

TEST(GiftsOnAFullDisk, StayInTheInboxUntilSavedAndAreGrantedOnce) {
    const TempFolder profile;
    const auto storeFile = profile / "store.db";
    const auto gift = [&](const std::string& id) {
        const auto file = profile / "push" / (id + ".json");
        writeFile(file, R"({"id": ")" + id + R"(", "data": {"rewardedVideo": 1}})");
        return file;
    };
    int coins = 0;
    int video = 0;
    // Declared outside the block because the second run of the game has to look for the same file.
    std::filesystem::path later;
    {
        TestGame game({.profile = profile.path()});
        DataManager& data = game.data();
        const auto& pack = data.Dictionary_Price["COINS_ADS"];
        video = toInt(pack.at("coins")) + toInt(pack.at("coins_bonus"));
        coins = data.GetCoins();

        refuseWrites(storeFile, true);
        const auto first = gift("first");
        game.wait(2);
        // With the store refusing writes, the coins are added in memory only. The file stays as
        // the one lasting record of the gift, and the id is absent on disk.
        EXPECT_TRUE(exists(first));
        EXPECT_EQ(data.GetCoins(), coins + video);
        EXPECT_FALSE(Store(storeFile).has("nIDfirst"));

        // With room again, it goes with the next look into the inbox.
        refuseWrites(storeFile, false);
        // The retry saves and removes the file but adds no second 25-coin style grant: the balance
        // is still one video above the start.
        game.wait(1);
        EXPECT_FALSE(exists(first));
        EXPECT_EQ(data.GetCoins(), coins + video);
        EXPECT_TRUE(Store(storeFile).has("nIDfirst"));

        refuseWrites(storeFile, true);
        later = gift("later");
        game.wait(2);
        EXPECT_EQ(data.GetCoins(), coins + 2 * video);
    }
    // The game ended with that gift in memory only: the next start grants it again, once.
    refuseWrites(storeFile, false);
    ASSERT_TRUE(exists(later));
    {
        // The disk holds only the first gift, so this run starts at coins + video and ends at
        // coins + 2 * video once the waiting file is granted.
        TestGame game({.profile = profile.path()});
        game.data();
        game.wait(2);
        EXPECT_FALSE(exists(later));
        EXPECT_EQ(game.data().GetCoins(), coins + 2 * video);
    }
    const Store saved(storeFile);
    EXPECT_EQ(deserialize<TextDictionary>(saved.getString("UserData.xml"))["xc"], std::to_string(coins + 2 * video));
    EXPECT_TRUE(saved.has("nIDlater"));
}

}  // namespace
}  // namespace ember
