/*
 * Runs a test game against game services that keep their documents in a folder, to check when user
 * data and level progress are read from the cloud, saved to it or refused. A test puts a document
 * or marker in place, asks for data() and runs roundTrip frames, because sign-in and transfers
 * advance with the frames. The outcome shows in the CloudStatus fields, in DataManager's data and
 * in the store's marker keys: -1 while a save is pending, 1 once a transfer has succeeded. The
 * last test covers achievement flags, kept in the same store.
 */
#include "core/fixtures.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

using testing::ElementsAre;
using Status = DataManager::CLOUD_STATUS;

/// Enough for a sign-in and the read or write that follows it.
constexpr int roundTrip = 5;

// Call this before the frames that sign the game in, or the first read finds no document.
void putInCloud(TestGame& game, const std::string& name, const std::string& text) {
    game.services().gameServices.account().create();
    game.services().gameServices.account().keep(name, {.data = text});
}

TEST(Cloud, ProgressReachesANewProfileThatSharesTheAccount) {
    // Outlives both games and is all they share, so whatever the second profile knows of the first
    // has come through this folder.
    const TempFolder account;
    int coins = 0;
    {
        TestGame first;
        LocalGameServices shared(account.path());
        DataManager& data = first.data();
        first.frames(roundTrip);
        // The account is still empty, so the read ends in ERROR. It leaves no marker, since a
        // marker would rule out later reads.
        EXPECT_EQ(data.CloudStatus_UserData, Status::ERROR);
        EXPECT_FALSE(store().has("_clouduserdatasuccess"));

        data.AddCoins(77);
        // Read back instead of assumed to be 77, because a new profile may start with coins of its
        // own.
        coins = data.GetCoins();
        data.UserData.SoundVolume = 0;
        data.Dictionary_LevelData["Level 08"].Status = "open";
        // A save is skipped while its flag is clear, so both are raised by hand after the direct
        // changes above.
        data.ModifyUserData = data.ModifyUserDataLevels = true;
        data.CurrentCultureName = "en-US";
        data.SaveUserData(true);
        data.SaveUserDataLevels(true);
        // Asking for a save does not finish it: until frames run, the status is PROCESS_SAVE and
        // the marker -1. A game closed at this point would keep that -1 for its next start.
        EXPECT_EQ(data.CloudStatus_UserData, Status::PROCESS_SAVE);
        EXPECT_EQ(store().getInt("_clouduserdatasuccess"), -1);

        first.frames(roundTrip);
        EXPECT_EQ(data.CloudStatus_UserDataLevels, Status::SUCCESS_SAVE);
        EXPECT_EQ(store().getInt("_clouduserdatasuccess"), 1);
        const auto copy = shared.account().document("UserData.xml");
        EXPECT_EQ(copy.data, store().getString("UserData.xml"));
        EXPECT_NEAR(DateTime::now().secondsSince({copy.playedTime}), 0, 1);
        // Month, day and year in the en-US order chosen above. Three neighbouring days are
        // accepted.
        EXPECT_THAT(copy.description, testing::MatchesRegex("3/[678]/2024"));
    }
    TestGame second;
    LocalGameServices shared(account.path());
    DataManager& data = second.data();
    second.frames(roundTrip);
    EXPECT_EQ(data.CloudStatus_UserData, Status::SUCCESS_READ);
    EXPECT_EQ(data.GetCoins(), coins);
    // A volume of 0 reaches the mixer as -80, so the data read was also applied and not just kept.
    EXPECT_EQ(mixer().parameter("soundVolume"), -80);

    // Opens the second profile's file anew, so these checks see what was written to disk rather
    // than what the game holds in memory.
    const Store saved(second.profile() / "store.db");
    EXPECT_EQ(deserialize<LevelProgress>(saved.getString("UserDataLevels.xml"))["Level 08"].Status, "open");
    EXPECT_EQ(saved.getInt("_clouduserdatalevelssuccess"), 1);
}

TEST(Cloud, AMarkerSkipsTheReadAndAReadMergesNewLevels) {
    TestGame game;
    putInCloud(game, "UserData.xml", storedRecord(storedText("xc", "4242")));
    putInCloud(game, "UserDataLevels.xml", storedRecord(storedLevel("Level 12", "open")));
    // Stands for a save that was asked for and not finished. It must be set before the game signs
    // in, and it affects the user data alone: the levels have their own marker.
    store().setInt("_clouduserdatasuccess", -1);
    DataManager& data = game.data();
    game.frames(roundTrip);

    EXPECT_NE(data.UserData.xc, 4242);
    // CONNECT means signed in with no transfer begun, so the 4242 in the cloud was left where it
    // is.
    EXPECT_EQ(data.CloudStatus_UserData, Status::CONNECT);
    EXPECT_EQ(data.CloudStatus_UserDataLevels, Status::SUCCESS_READ);
    EXPECT_EQ(data.GetLevelNumber("Level 12"), 1);
    // The cloud document held one level. It comes first, hence number 1 above, and the game's
    // other levels are appended to make 21.
    EXPECT_EQ(deserialize<LevelProgress>(store().getString("UserDataLevels.xml")).size(), 21u);
}

TEST(Cloud, AMalformedDocumentIsRefusedLoggedAndChangesNothing) {
    const std::string rich = storedText("xc", "4242");
    // Four faults: no XML declaration, an item left open, the same key twice, and no XML at all.
    // The first differs from a good record by the declaration alone.
    for (const std::string& text : {"<Dictionary>" + rich + "</Dictionary>", storedRecord(rich + "<item>"),
                                    storedRecord(rich + rich), std::string("noise")}) {
        LogWatch log;
        TestGame game;
        putInCloud(game, "UserData.xml", text);
        // The first entry has the right shape and the second holds a string where LevelData
        // belongs. "Odd" must not appear later, so a document is taken whole or not at all.
        putInCloud(game, "UserDataLevels.xml", storedRecord(storedLevel("Odd", "open") + rich));
        DataManager& data = game.data();
        const UserDataList before = data.UserData;
        const auto keysBefore = store().keys();
        game.frames(roundTrip);

        EXPECT_EQ(data.CloudStatus_UserData, Status::ERROR) << text;
        EXPECT_EQ(data.CloudStatus_UserDataLevels, Status::ERROR);
        EXPECT_EQ(data.UserData, before) << text;
        EXPECT_FALSE(data.Dictionary_LevelData.contains("Odd"));
        // No record and no marker was added, so the refusal does not rule out a read at the next
        // start.
        EXPECT_EQ(store().keys(), keysBefore);
        EXPECT_TRUE(log.saw("UserData.xml is malformed") && log.saw("UserDataLevels.xml is malformed"));
        // A refusal is logged, but not as an error.
        EXPECT_THAT(log.errors(), ElementsAre());
    }
}

TEST(Cloud, ADocumentHoldingWhatTheGameNeverWritesIsRefusedAndNamed) {
    const auto result = [](std::string_view difficulty, std::string_view award) {
        return storedEntry(difficulty, fmt::format("<DifficultyData><Dictionary_Data>{}</Dictionary_Data>"
                                                   "</DifficultyData>",
                                                   storedText("award", award)));
    };
    const auto level = [](std::string_view name, std::string_view status, const std::string& results) {
        return storedEntry(name, fmt::format("<LevelData><Status>{}</Status><Dictionary_DifficultyData>{}"
                                             "</Dictionary_DifficultyData></LevelData>",
                                             status, results));
    };
    struct Case {
        const char* document;
        std::string text;
        // A piece of the log line that must point to the offending value.
        const char* named;
    };
    // These are well-formed records with a value the game does not know. The user data cases also
    // carry a good xc of 4242, which would show if entries were applied before the fault was
    // found. The level cases go one step deeper each time: level name, status, difficulty, award.
    const Case cases[] = {
        {"UserData.xml", storedRecord(storedText("SelectedDifficulty", "ultra") + storedText("xc", "4242")),
         "the difficulty \"ultra\""},
        {"UserData.xml", storedRecord(storedText("CurrentLevelName", "Level 301") + storedText("xc", "4242")),
         "the level \"Level 301\""},
        {"UserDataLevels.xml", storedRecord(level("Level 301", "open", "")), "\"Level 301\" is none"},
        {"UserDataLevels.xml", storedRecord(level("Level 08", "half", "")), "is \"half\""},
        {"UserDataLevels.xml", storedRecord(level("Level 08", "open", result("ultra", "3"))), "\"ultra\""},
        {"UserDataLevels.xml", storedRecord(level("Level 08", "open", result("hard", "many"))), "award \"many\""},
    };
    for (const Case& test : cases) {
        LogWatch log;
        TestGame game;
        putInCloud(game, test.document, test.text);
        DataManager& data = game.data();
        const UserDataList before = data.UserData;
        // Compared in its stored form, which also shows a change in the order of the levels.
        const std::string levelsBefore = serialize(data.Dictionary_LevelData);
        const auto keysBefore = store().keys();
        game.frames(roundTrip);

        const bool isUserData = std::string_view(test.document) == "UserData.xml";
        EXPECT_EQ(isUserData ? data.CloudStatus_UserData : data.CloudStatus_UserDataLevels, Status::ERROR)
            << test.named;
        EXPECT_EQ(data.UserData, before) << test.named;
        EXPECT_EQ(serialize(data.Dictionary_LevelData), levelsBefore) << test.named;
        EXPECT_EQ(store().keys(), keysBefore);
        EXPECT_TRUE(log.saw(fmt::format("{} is malformed and was refused", test.document))) << test.named;
        EXPECT_TRUE(log.saw(test.named)) << test.named;
    }
}

TEST(Cloud, WithoutASignInOnlyTheLocalRecordIsWritten) {
    TestGame game;
    // A plain file takes the name of the folder the services need, so the sign-in fails. It has to
    // be there before the first frames.
    writeFile(game.profile() / "cloud", "a file where the folder should be");
    DataManager& data = game.data();
    game.frames(roundTrip);
    EXPECT_FALSE(data.isConnected());
    EXPECT_EQ(data.CloudStatus_UserData, Status::ERROR);

    data.SignOut();
    data.ModifyUserData = true;
    data.SaveUserData(true);
    data.DM_UnlockAchivements("first");
    game.frames(roundTrip);
    EXPECT_TRUE(data.CheckStoreRecord("UserData.xml"));
    // The local record is written, while the marker stays at -1 because the cloud copy is still
    // owed.
    EXPECT_EQ(store().getInt("_clouduserdatasuccess"), -1);
    EXPECT_EQ(data.CloudStatus_UserData, Status::ERROR);
    EXPECT_EQ(data.CloudStatus_UserDataLevels, Status::UNKNOWN);
    // Without a sign-in the achievement is not flagged as unlocked.
    EXPECT_FALSE(store().has(".achivement_first"));
}

TEST(Achievements, AreFlaggedWhenCompleteEvenWithoutALevel) {
    TestGame game;
    DataManager& data = game.data();
    game.frames(roundTrip);
    data.UserData = {.SelectedDifficulty = "hard", .CurrentLevelName = "Level 08", .xc = 9};

    // Without a second argument the achievement counts as complete; with 1 it is merely begun. An
    // empty name is ignored.
    data.DM_UnlockAchivements("whole");
    data.DM_UnlockAchivements("begun", 1);
    data.DM_UnlockAchivements("");
    EXPECT_FALSE(store().has(".achivement_whole"));
    // The flag is not written by the call itself but within the next frame.
    game.frame();
    EXPECT_EQ(store().getInt(".achivement_whole"), 1);
    EXPECT_FALSE(store().has(".achivement_begun"));
    // Three calls give one event. Level is the place of "Level 08" in the level order, and the
    // battle's fields are left out because no level is running.
    EXPECT_THAT(game.events("achievement_unlocked"),
                ElementsAre(R"({"achievement":"whole","Level":2,"Difficulty":"hard","Coins":9})"));
}

}  // namespace
}  // namespace ember
