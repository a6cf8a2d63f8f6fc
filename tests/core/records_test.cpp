/*
 * Checks how user data, levels, upgrades and advert windows become XML text, reach the store and
 * are read back. A record is stored under its key, with a digest of its text under the same key
 * plus ".hmeta", and LoadStoreRecord compares the two. SaveUserData writes while its Modify flag
 * is set and clears the flag once the write has succeeded. Other tests cover what is worked out
 * from loaded data: the coin balance, the merged level list, the stars and the save names.
 */
#include <sqlite3.h>

#include "core/fixtures.h"
#include "engine/format/md5.h"

namespace ember {
namespace {

using testing::ElementsAre;

TEST(Records, TheDigestIsSaltedBySettingsAndLeavesTheGeneratorAlone) {
    TestGame game;
    settings().digest = {"PREFIX", "suffix", 7};
    // The salt number comes from a generator seeded by the settings, so the same text gives the
    // same digest on every run.
    const int number = Random(7).range(0, 99'999'999);
    // A copy of the shared generator. If the digest had drawn from the shared one, the two next
    // values would differ.
    Random untouched = rng();
    EXPECT_EQ(DataManager::GenerateHashString("text"), md5Hex(fmt::format("PREFIX{}textsuffix", number)));
    EXPECT_EQ(rng().value(), untouched.value());
}

TEST(Records, AreCheckedAgainstTheirDigestWhenThereIsOne) {
    TestGame game;
    DataManager& data = game.data();

    store().setString("key", "");
    // An empty text counts as no record, so the default is returned.
    EXPECT_EQ(data.LoadStoreRecord("key", "default"), "default");
    store().setString("key", "text");
    EXPECT_EQ(data.LoadStoreRecord("key", "default"), "text");
    // The text had no digest yet. It was accepted, and loading it added the digest.
    EXPECT_EQ(store().getString("key.hmeta"), DataManager::GenerateHashString("text"));

    // One letter changes while the digest stays that of "text", so loading throws, logs an error
    // and asks the game to exit.
    store().setString("key", "texT");
    EXPECT_THAT([&] { data.LoadStoreRecord("key", ""); }, throwsWith("LoadStoreRecord hash wrong key"));
    EXPECT_TRUE(world().exit() && logWatch().takeErrors("key"));

    data.DeleteStoreRecord("key");
    // Both keys have to go: a digest left behind would not match the next text stored under this
    // key.
    EXPECT_FALSE(store().has("key") || store().has("key.hmeta"));
    store().setInt("", 1);
    // An empty key does not count as a record even when the store holds one.
    EXPECT_FALSE(data.CheckStoreRecord(""));
}

TEST(Records, ASaveThatTheDiskRefusesIsTriedAgain) {
    TestGame game;
    DataManager& data = game.data();
    const auto file = game.profile() / "store.db";
    sqlite3* rival = nullptr;
    sqlite3_open(file.c_str(), &rival);
    // Takes SQLite's write lock, so the game's own connection can read but not write.
    sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);

    data.ModifyUserData = true;
    data.SaveUserData(false);
    // The flag stays set after a failed write, and that is what makes the next save try again.
    EXPECT_TRUE(data.ModifyUserData);
    // Closing the connection rolls back its open transaction and frees the lock.
    sqlite3_close(rival);
    EXPECT_FALSE(Store(file).has("UserData.xml.hmeta"));

    data.SaveUserData(false);
    EXPECT_FALSE(data.ModifyUserData);
    // A separate Store reads the file itself, so text and digest are known to match on disk.
    EXPECT_EQ(Store(file).getString("UserData.xml.hmeta"),
              DataManager::GenerateHashString(Store(file).getString("UserData.xml")));
}

TEST(Records, TheUserDataIsStoredAsItsTwentyEightEntries) {
    TestGame game;
    DataManager& data = game.data();
    data.UserData = {.xc = 70, .yc = -5, .NUNMER_OF_KILLED_ENEMY = 1234, .MusicVolume = 0.5f};
    data.SaveUserData(false);
    // The flag was clear, so nothing was written although the data had changed.
    EXPECT_FALSE(store().has("UserData.xml"));
    data.ModifyUserData = true;
    data.SaveUserData(false);

    std::string entries;
    // Both the order and the spelling of the entries are fixed, including True and False with
    // capitals and the short key nofke for the enemies killed. Fields not set above show their
    // defaults, such as a GameSpeed of 2.
    for (const auto entry : split("SelectedDifficulty=medium,CurrentLevelName=Level 01,xc=70,yc=-5,zc=0,nofke=1234,"
                                  "MusicVolume=0.5,SoundVolume=0,GameSpeed=2,AutoHidePanels=True,DisplayTime=False,"
                                  "DisplayFPS=False,DamageLog=False,GameLog=False,GameReplay=False,GameLogReplay=False,"
                                  "PlayGameService=True,EnableCanvasAnimate=True,EnableExplosion=True,EnableSmoke=True,"
                                  "EnableLeaves=True,EnableWater=True,Enable60FPS=True,MaxScale=False,TreesAlpha=1,"
                                  "NearestPath=False,FontShadow=True,EnableShake=True",
                                  ','))
        entries += storedText(split(entry, '=')[0], split(entry, '=')[1]);
    EXPECT_EQ(withoutIndentation(store().getString("UserData.xml")), storedRecord(entries));
    // 70 - 5 + 0 = 65.
    EXPECT_EQ(data.GetCoins(), 65);
}

TEST(Records, CoinsStopAtTheLimitsOfTheirRangeWhateverTheirPartsHold) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    struct Case {
        int xc, yc, zc;
        int balance;
        int amount;
        int after;
    };
    // The parts are summed at full width and limited once at the end. In the last case, limiting
    // at each step would give most - 20 instead of most - 10. In the second, 2147483000 + 2250 is
    // 2147485250, above the largest int, so the balance stops there. In the third, the excess is
    // dropped before 15 is taken away, or the balance would not move.
    const Case cases[] = {
        {100, 0, 0, 100, -30, 70},
        {2'147'483'000, 0, 0, 2'147'483'000, 2250, most},  // a gift on a full purse
        {most, most, most, most, -15, most - 15},          // a file's parts may each be anything
        {least, -5, 0, least, -1, least},
        {least, most, 100, 99, most, most},
        {most, 10, -20, most - 10, 5, most - 5},
    };
    TestGame game;
    DataManager& data = game.data();
    for (const Case& test : cases) {
        data.LoadUserData(storedRecord(storedText("xc", std::to_string(test.xc)) +
                                       storedText("yc", std::to_string(test.yc)) +
                                       storedText("zc", std::to_string(test.zc))));
        EXPECT_EQ(data.GetCoins(), test.balance) << test.xc << " " << test.yc << " " << test.zc;
        data.AddCoins(test.amount);
        EXPECT_EQ(data.GetCoins(), test.after) << test.xc << " " << test.yc << " " << test.zc << " " << test.amount;
        // The parts are brought back into line with the balance: after AddCoins their sum, taken
        // in 64 bits, is exactly the limited value.
        EXPECT_EQ(std::int64_t{data.UserData.xc} + data.UserData.yc + data.UserData.zc, test.after);
    }
}

TEST(Records, LoadingUserDataSetsOnlyWhatItCanRead) {
    TestGame game;
    DataManager& data = game.data();
    UserDataList expected = data.UserData;
    expected.zc = -4;
    expected.FontShadow = false;
    // An unreadable GameSpeed keeps its old value and an unknown key is passed over, and the load
    // still succeeds. Truth values are read whatever their case.
    EXPECT_TRUE(data.LoadUserData(storedRecord(storedText("GameSpeed", "fast") + storedText("zc", "-4") +
                                               storedText("Unknown", "1") + storedText("FontShadow", "fALSE"))));
    // A key given twice refuses the whole record, so not even the first xc is applied.
    EXPECT_FALSE(data.LoadUserData(storedRecord(storedText("xc", "1") + storedText("xc", "2"))));
    EXPECT_EQ(data.UserData, expected);
}

TEST(Records, LevelsUpgradesAndWindowsHaveTheirStoredForms) {
    const std::string levels = storedRecord(
        storedEntry("Level 01",
                    "<LevelData><ImageName>a &amp; b</ImageName><Status>open</Status>"
                    "<AvailableTower><string>GUN</string><string>LAZER</string></AvailableTower><AvailableStrike />"
                    "<Dictionary_DifficultyData><item><key><string>easy</string></key><value><DifficultyData>"
                    "<Name>easy</Name><isDisplay>true</isDisplay><Dictionary_Data>"
                    "<item><key><string>award</string></key><value><string>3</string></value></item>"
                    "</Dictionary_Data></DifficultyData></value></item></Dictionary_DifficultyData></LevelData>") +
        storedEntry("Bare",
                    "<LevelData><AvailableTower /><AvailableStrike /><Dictionary_DifficultyData /></LevelData>"));
    // Covers each nested form: escaped text, lists, and a dictionary within a dictionary. In
    // "Bare" the unset ImageName and Status are left out, while empty lists are still written.
    LevelProgress progress;
    progress["Level 01"] = {"a & b", "open", {"GUN", "LAZER"}, {}, {{"easy", {"easy", true, {{"award", "3"}}}}}};
    progress["Bare"] = {};
    EXPECT_EQ(withoutIndentation(serialize(progress)), levels);
    // Compared by their stored forms, so the two sides have to agree in order as well.
    EXPECT_EQ(serialize(deserialize<LevelProgress>(levels)), serialize(progress));

    const std::string upgrades =
        storedRecord(storedEntry("GUN", "<Dictionary>" + storedText("UPGRADE_1", "open") + "</Dictionary>"));
    const UpgradeStatus status{{"GUN", {{"UPGRADE_1", "open"}}}};
    EXPECT_EQ(withoutIndentation(serialize(status)), upgrades);
    EXPECT_TRUE(deserialize<UpgradeStatus>(upgrades) == status);

    // BeginTicks ends in 1 on purpose: a double cannot hold a whole number of this size exactly,
    // so a detour through floating point would lose that digit.
    const std::string windows = storedRecord(
        storedEntry("ads_c_12",
                    "<ShowAdsType><NumberOfShowAds>1</NumberOfShowAds><BeginTicks>638454096000000001</BeginTicks>"
                    "<MaxCountOfShowAds>2</MaxCountOfShowAds><MaxTimeOutSec>900</MaxTimeOutSec></ShowAdsType>"));
    EXPECT_EQ(withoutIndentation(serialize(AdvertWindows{{"ads_c_12", {1, 638454096000000001, 2, 900}}})), windows);
    // MaxTimeOutSec is written as 900 in XML but as 900.0 in JSON.
    EXPECT_EQ(deserialize<AdvertWindows>(windows)["ads_c_12"].toJson(),
              R"({"NumberOfShowAds":1,"BeginTicks":638454096000000001,"MaxCountOfShowAds":2,"MaxTimeOutSec":900.0})");

    // An empty dictionary is written with an opening and a closing tag, unlike the empty lists
    // inside a level.
    EXPECT_EQ(withoutIndentation(serialize(TextDictionary())), storedRecord(""));
}

TEST(Records, ADictionaryIgnoresLayoutButNotStrayElements) {
    EXPECT_TRUE(deserialize<TextDictionary>("<Dictionary/>").empty());
    // Line breaks, spaces and a namespace attribute around the value make no difference.
    EXPECT_EQ(deserialize<LevelProgress>(storedRecord("\n  " + storedEntry("A",
                                                                           "\n<LevelData xmlns:x='y'> "
                                                                           "<Status>open</Status></LevelData>\n")))["A"]
                  .Status,
              "open");

    // The key must come before the value, so the reversed item is unexpected. A key or value of
    // the wrong type is reported separately for each side.
    const std::pair<std::string, const char*> faults[] = {
        {"<items/>", "unexpected"},
        {storedRecord("words"), "unexpected"},
        {storedRecord("<item><value/><key/></item>"), "unexpected"},
        {storedRecord("<item><key><int>1</int></key><value/></item>"), "Deserialize(TKey) error "},
        {storedRecord(storedEntry("a", "<LevelData/>")), "Deserialize(TValue) error "},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { deserialize<TextDictionary>(fault.first); }, throwsWith(fault.second)) << fault.first;
    // XML 1.0 has no way to write this control character, so saving is refused at once instead of
    // leaving a record that cannot be read back. The message ends with the offending text.
    EXPECT_THAT([] { serialize(TextDictionary{{"a\1", ""}}); }, throwsWith("Serialize(key) errora\1"));
    EXPECT_THAT([] { serialize(TextDictionary{{"a", "b\1"}}); }, throwsWith("Serialize(value) errorb\1"));
}

TEST(Records, LevelsNewToTheGameAreAppendedToStoredProgress) {
    TestGame game;
    game.replaceDocument(&DataManager::xmlUserDataLevels,
                         storedRecord(storedLevel("New", "close") + storedLevel("Known", "close")));
    // The game's document has New and Known, the store Known and Gone. Stored levels keep their
    // place and status, Gone stays although the game no longer lists it, and New goes to the end.
    store().setString("UserDataLevels.xml", storedRecord(storedLevel("Known", "open") + storedLevel("Gone", "open")));
    DataManager& data = game.data();
    game.frames(5);

    const auto saved = deserialize<LevelProgress>(store().getString("UserDataLevels.xml"));
    EXPECT_THAT(keysOf(saved), ElementsAre("Known", "Gone", "New"));
    EXPECT_EQ(saved.at("Known").Status, "open");
    // Its cloud copy was asked for before signing in, which also rules out the first cloud read.
    EXPECT_EQ(store().getInt("_clouduserdatalevelssuccess"), -1);
    EXPECT_EQ(data.CloudStatus_UserDataLevels, DataManager::CLOUD_STATUS::CONNECT);

    // Numbers start at 1 and follow the merged order. A name that is not listed gets 3, the same
    // as the last level.
    EXPECT_EQ(data.GetLevelNumber("Gone"), 2);
    EXPECT_EQ(data.GetLevelNumber("Unheard of"), 3);
}

TEST(Records, StarsAreEachLevelsBestAwardAndSaveKeysNameTheDifficulty) {
    TestGame game;
    DataManager& data = game.data();
    const auto award = [&](const char* level, const char* difficulty, const char* stars) {
        data.Dictionary_LevelData[level].Dictionary_DifficultyData[difficulty].Dictionary_Data["award"] = stars;
    };
    award("Level 01", "easy", "3");
    award("Level 01", "hard", "1");
    award("Level 08", "nightmare", "2");
    award("Level 04", "easy", "-1");
    // Level 01 gives 3, the better of 3 and 1, and Level 08 gives 2. The -1 of Level 04 adds
    // nothing, or the sum would be 4.
    EXPECT_EQ(data.GetStars(), 5);
    award("Level 04", "easy", "gold");
    EXPECT_THAT([&] { data.GetStars(); }, throwsWith("gold"));

    data.UserData.SelectedDifficulty = "hard";
    // The wave is padded with zeros to three digits, as in 007, while 1000 keeps its four. Without
    // a wave that part of the name is left out.
    EXPECT_EQ(data.GetLevelSaveName("Level 01", 7), "Save Game Level 01 hard Wave 007.xml");
    EXPECT_EQ(data.GetLevelSaveName("Level 01"), "Save Game Level 01 hard.xml");
    EXPECT_EQ(data.GetLevelLogName("Level 71 a", 1000), "Log Level 71 a hard Wave 1000.txt");
}

}  // namespace
}  // namespace ember
