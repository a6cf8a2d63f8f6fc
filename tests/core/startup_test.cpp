/*
 * Runs starts of DataManager through TestGame and checks what they leave in the store, the mixer,
 * the log and the analytics events. What a start should meet, such as stored records, the system
 * language or changed tables, is put in place before data() or the first frame, because the start
 * reads it then. Where several games share one TempFolder, scopes and temporaries close each game
 * or Store before the next opens the same store.db. Failing starts go through expectFailureNaming,
 * which runs the frame itself.
 */
#include "core/fixtures.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Cloud = DataManager::CLOUD_STATUS;

/// Runs a start that must fail, and checks that the player and the log are told what and where.
void expectFailureNaming(TestGame& game, const std::string& name) {
    // Some tests have already called unstartedData() and changed a table in the result; this call
    // must give the same object, so that the frame below meets the change.
    const DataManager& data = game.unstartedData();
    game.frame();
    EXPECT_FALSE(data.isStarted());
    ASSERT_TRUE(world().exit());
    EXPECT_NE(world().exit()->code, 0);
    EXPECT_THAT(world().exit()->message, AllOf(HasSubstr(name), HasSubstr(game.profile().string())));
    EXPECT_TRUE(logWatch().takeErrors(name));
}

TEST(Startup, AFirstStartWorksFromTheShippedDocumentsAndStoresNoProgress) {
    TestGame game;
    DataManager& data = game.data();

    // Levels are in decibels: 0 is full volume and -20 a tenth of the amplitude, so these bounds
    // mean audible but not amplified.
    EXPECT_LT(mixer().parameter("soundVolume"), 0.1f);
    EXPECT_GT(mixer().parameter("soundVolume"), -20);
    EXPECT_GT(mixer().parameter("musicVolume"), -20);
    EXPECT_TRUE(screen().neverSleeps);
    EXPECT_EQ(data.GetStars(), 0);
    EXPECT_EQ(data.CloudStatus_UserData, Cloud::CONNECT);
    EXPECT_THAT(store().keys(), ElementsAre("CurrentCultureName", "sads_12", "sads_12.hmeta"));

    const auto achievements = keysOf(data.Dictionary_Achivements);
    const auto boards = keysOf(data.Dictionary_LeaderBoard);
    ASSERT_EQ(achievements.size(), 110u);
    ASSERT_EQ(boards.size(), 85u);
    EXPECT_EQ(achievements[0], "100_EnemiesDefeated");
    EXPECT_EQ(achievements[25], "200000_EnemiesDefeated");
    EXPECT_EQ(achievements[109], "Level 12 nightmare");
    EXPECT_EQ(boards[0], "All");
    // Board 0 is "All", so a level's number serves directly as its index: level number 3 has its
    // easy board at index 3. A number past the end makes at() throw.
    for (const auto& [level, progress] : data.Dictionary_LevelData)
        EXPECT_EQ(boards.at(static_cast<std::size_t>(data.GetLevelNumber(level))), level + " easy");
}

TEST(Startup, ASecondStartFindsWhatClosingTheWindowSaved) {
    const TempFolder profile;
    int coins = 0;
    {
        // The end of this scope closes the first game, which is what saves. The profile is
        // declared outside it so that the files outlive the game.
        TestGame first({.profile = profile.path()});
        DataManager& data = first.data();
        data.AddCoins(-30);
        coins = data.GetCoins();
        data.UserData.Enable60FPS = data.UserData.PlayGameService = false;
        data.UserData.MusicVolume = 0;
        data.ModifyUserData = true;
        DataManager::Dictionary_ShowAds["ads_c_12"].NumberOfShowAds = 2;
        // The key ends in the dictionary's value, not in the achievement's name. A stored 1 loads
        // as open, while the 2 below must load as not open.
        store().setInt(".achivement_" + data.Dictionary_Achivements["Level 01 easy"], 1);
        store().setInt(".achivement_" + data.Dictionary_Achivements["Level 01 hard"], 2);
    }
    TestGame second({.profile = profile.path()});
    DataManager& data = second.data();
    second.frames(5);
    EXPECT_EQ(data.GetCoins(), coins);
    // The saved settings show up in effect: Enable60FPS off gives 30 frames a second, MusicVolume
    // 0 gives -80 dB, and PlayGameService off leaves the game unconnected.
    EXPECT_EQ(gameTime().targetFrameRate, 30);
    EXPECT_EQ(mixer().parameter("musicVolume"), -80);
    EXPECT_EQ(DataManager::Dictionary_ShowAds["ads_c_12"].NumberOfShowAds, 2);
    EXPECT_TRUE(data.Dictionary_isAchivementsOpen["Level 01 easy"]);
    EXPECT_FALSE(data.Dictionary_isAchivementsOpen["Level 01 hard"]);
    EXPECT_FALSE(data.isConnected());
    EXPECT_EQ(data.CloudStatus_UserDataLevels, Cloud::UNKNOWN);
}

TEST(Startup, AChangedRecordStopsItAndIsLeftAsItWas) {
    for (const std::string key : {"UserData.xml", "UserDataLevels.xml", "UserDataUpgradeStatus.xml", "sads_12"}) {
        const TempFolder profile;
        // A working game writes the spare record together with a genuine .hmeta entry to borrow
        // below. It is a temporary, so it is gone before the store is opened again.
        TestGame({.profile = profile.path()}).data().SaveStoreRecord("spare", "text");
        {
            Store tampered(profile / "store.db", Store::Durability::Unsynced);
            tampered.setString(key, storedRecord(""));
            // The borrowed entry is well formed but belongs to another key and another text, so it
            // cannot match this record.
            tampered.setString(key + ".hmeta", tampered.getString("spare.hmeta"));
        }
        {
            TestGame game({.profile = profile.path()});
            expectFailureNaming(game, key);
            EXPECT_THAT(game.events("IntegrityFailure"), ElementsAre(R"({"StoredRecord":")" + key + "\"}"));
        }
        EXPECT_EQ(Store(profile / "store.db").getString(key), storedRecord(""));
    }
}

TEST(Startup, ARecordThatCannotBeReadStopsItOnceAndIsCopiedAsideFirst) {
    const std::string damaged = "<Dictionary><oops/>\xff</Dictionary>";
    for (const std::string key : {"UserData.xml", "UserDataLevels.xml", "UserDataUpgradeStatus.xml"}) {
        // A text that is no record, and a number where the text should be, as another program may write.
        for (const bool isNumber : {false, true}) {
            SCOPED_TRACE(key + (isNumber ? " as a number" : ""));
            const TempFolder profile;
            {
                Store store(profile / "store.db", Store::Durability::Unsynced);
                // No .hmeta entry is written, unlike in the test above, and the start must fail in
                // Deserialize rather than at a hash.
                isNumber ? store.setInt(key, 5) : store.setString(key, damaged);
            }
            {
                TestGame game({.profile = profile.path()});
                expectFailureNaming(game, key);
                EXPECT_THAT(world().exit()->message, HasSubstr("Deserialize("));
                if (isNumber) {
                    EXPECT_THAT(world().exit()->message, HasSubstr("it holds a number, not a text"));
                }
            }
            const auto copies = listFiles(profile / "damaged", ".xml");
            ASSERT_EQ(copies.size(), 1);
            EXPECT_THAT(copies[0].filename().string(), testing::EndsWith(" " + key));
            EXPECT_EQ(readFile(copies[0]), isNumber ? "5" : damaged);
            EXPECT_TRUE(logWatch().saw(copies[0].string()));
            // The next start on this profile succeeds without the record, because the failed one
            // took it out of the store after copying it.
            EXPECT_FALSE(TestGame({.profile = profile.path()}).data().CheckStoreRecord(key));
        }
    }
}

TEST(Startup, ARecordThatCannotBeReadNorCopiedAsideStaysInTheStore) {
    const TempFolder profile;
    Store(profile / "store.db", Store::Durability::Unsynced).setString("UserData.xml", "<Dictionary><oops/>");
    // A plain file with the folder's name keeps the folder from being made. With no copy, the
    // stored record is the only one left and must survive.
    writeFile(profile / "damaged", "a file where the folder would be");
    {
        TestGame game({.profile = profile.path()});
        expectFailureNaming(game, "could not be copied aside");
    }
    EXPECT_EQ(Store(profile / "store.db").getString("UserData.xml"), "<Dictionary><oops/>");
}

TEST(Startup, AChangedTableStopsItAtThatTable) {
    TestGame game;
    DataManager& data = game.unstartedData();
    data.xml_UnitEnemyData = {"UnitEnemyData", data.xml_UnitEnemyData.text() + " "};
    expectFailureNaming(game, "LoadStoreRecord hash wrong UnitEnemyData");
    EXPECT_THAT(game.events("IntegrityFailure"), ElementsAre(R"({"ShippedDefault":"UnitEnemyData"})"));
    // Towers load before the changed table and tower upgrades after it, so one filled and one
    // empty dictionary show where the start stopped.
    EXPECT_FALSE(data.Dictionary_TowerData.empty());
    EXPECT_TRUE(data.Dictionary_UpgradeTower.empty());
}

TEST(Startup, AChangedDefaultAMalformedTableAndAMissingFileAreNamed) {
    {
        TestGame game;
        game.unstartedData().xmlUserData = {"UserData", storedRecord(storedText("xc", "999999"))};
        expectFailureNaming(game, "hash wrong UserData.xml");
    }
    {
        TestGame game;
        game.replaceDocument(&DataManager::xml_StrikeData, "<items><item name='a'/><item name='a'/></items>");
        expectFailureNaming(game, "StrikeData");
    }
    TestGame game;
    const TempFolder nothing;
    // Nothing takes this object as an argument: constructing it makes the empty folder the place
    // where files are looked up. It must therefore exist before the frame runs.
    const Resources emptyInstallation(nothing.path());
    expectFailureNaming(game, "Price.xml");
}

TEST(Startup, TheCultureComesFromTheSystemLanguageOnce) {
    const struct {
        const char *language, *stored, *culture;
    } cases[] = {
        {"German", "", "de-DE"}, {"English", "", "en-EN"}, {"Elvish", "", "en-US"}, {"German", "fr-FR", "fr-FR"}};
    // An empty stored text means no saved culture. An unknown language falls back to en-US, and a
    // saved fr-FR wins over a German system.
    for (const auto& [language, stored, culture] : cases) {
        TestGame game;
        systemInfo().language = language;
        if (*stored) store().setString("CurrentCultureName", stored);
        EXPECT_EQ(game.data().CurrentCultureName, culture);
        EXPECT_EQ(store().getString("CurrentCultureName"), culture);
    }
}

TEST(Startup, TheDeviceReportShortensWhatTheSystemSays) {
    const std::pair<const char*, const char*> cases[] = {
        {"Android OS 9 / API-28", R"({"OS":"Android","OS Version":"Android OS 9",)"},
        {"Windows 10 (10.0.1) 64bit", R"({"OS":"Windows","OS Version":"Windows 10",)"},
        {"Mac OS X 10.14.6", R"({"OS":"Mac OS X","OS Version":"Mac OS X 10",)"},
        {"Linux 6.1", R"({"OS":"Linux 6.1","OS Version":"Linux 6.1",)"},
    };
    TestGame game;
    SystemInfo& system = systemInfo();
    // With an empty description the start sends no report, so the loop below begins with no such
    // events.
    system.operatingSystem = "";
    DataManager& data = game.data();
    EXPECT_THAT(game.events("_SystemInfo"), ElementsAre());

    system.version = "2";
    system.deviceModel = "Acme Slate 7";
    system.graphics = {.name = "Chip", .version = "OpenGL ES 3.2 build 9"};
    for (const auto& [description, start] : cases) {
        system.operatingSystem = description;
        data.AnalyticsDeviceInfo();
        // Events pile up over the loop, so back() picks the newest. Short fields are cut from the
        // full ones: "Acme Slate 7" gives "Acme", and "OpenGL ES 3.2 build 9" loses its build.
        EXPECT_EQ(game.events("_SystemInfo").back(),
                  std::string(start) +
                      R"("Product Version":"2","Device Model":"Acme","Graphics Device Version":"OpenGL ES 3.2",)"
                      R"("Device Model Full":"Acme Slate 7","Graphics Device Name":"Chip",)"
                      R"("Graphics Device Version Full":"OpenGL ES 3.2 build 9","Operating System":")" +
                      description + "\"}");
    }
}

}  // namespace
}  // namespace ember
