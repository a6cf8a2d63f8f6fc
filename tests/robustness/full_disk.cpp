// A level is played on a file system of its own. Midway it is filled, as a coin gift arrives: the level must play on,
// the log must say that nothing is saved, and a start on what is left must find every record as it was last saved and
// the gift still in the inbox. Once there is room again, the game saves as before and the gift is granted once.

#include "engine/format/parse.h"
#include "engine/storage/files.h"
#include "level/engine_level.h"
#include "robustness/robustness.h"
#include "robustness/small_disk.h"
#include "robustness/stored_waves.h"
#include "support/log_watch.h"
#include "support/test_game.h"

namespace ember {
namespace {

constexpr const char* levelName = "Level 01";
/// Room for the profile of a level, with some to spare.
constexpr std::size_t diskBytes = 4 << 20;
/// A wave without towers ends when its enemies are through.
constexpr float longestWaveSeconds = 600;
constexpr float fullDiskVolume = 0.25f;

TestSetup onDisk(const SmallDisk& disk) {
    return {.profile = disk.path() / "emberline", .durability = Store::Durability::Synced};
}

std::filesystem::path giftFile(TestGame& game) {
    return game.profile() / "push/gift.json";
}

/// Plays until that wave has begun, with lives enough for any.
void playUntilWave(TestGame& game, int wave) {
    EngineLevel& level = game.level();
    level.SetHealth(1'000'000);
    const bool reached = game.waitUntil(
        [&] {
            if (level.isFirstWave) game.click("Button_Wave");
            return level.CurrentWave >= wave;
        },
        longestWaveSeconds * static_cast<float>(wave));
    if (!reached || level.isGameOver) throw TrialFailure(fmt::format("The level did not reach wave {}", wave));
}

/// The last saved wave, which must be whole.
int lastSavedWave(TestGame& game) {
    const int wave = lastSavedWave(game.data(), levelName);
    if (wave > 0 && savedWave(game.data(), levelName, wave).currentWave != wave)
        throw TrialFailure(fmt::format("The save of wave {} holds another wave", wave));
    return wave;
}

/// A gift of a video's coins, in the inbox. Answers the coins that it brings.
int dropGift(TestGame& game) {
    writeFile(giftFile(game), R"({"id": "full-disk", "data": {"rewardedVideo": 1}})");
    const auto& pack = game.data().Dictionary_Price["COINS_ADS"];
    return toInt(pack.at("coins")) + toInt(pack.at("coins_bonus"));
}

void expectNoErrors(const LogWatch& log) {
    if (!log.errors().empty()) throw TrialFailure("An error was logged: " + log.errors().front());
}

}  // namespace

int playOnAFullDisk(const TrialOptions& options) {
    const int waves = static_cast<int>(options.number("--waves", 3));
    options.refuseOthers();

    SmallDisk disk(diskBytes);
    const LogWatch log;
    int savedWave = 0;
    float savedVolume = 0;
    int coins = 0;
    int gift = 0;
    {
        TestGame game(onDisk(disk));
        game.frameSeconds = 4 * GameTime::fixedStep;
        savedVolume = game.data().UserData.MusicVolume;
        game.openLevel(levelName);
        playUntilWave(game, 2);
        savedWave = lastSavedWave(game);

        coins = game.data().GetCoins();
        gift = dropGift(game);
        disk.fill();
        DataManager& data = game.data();
        data.UserData.MusicVolume = fullDiskVolume;
        data.ModifyUserData = true;
        data.SaveUserData(true);
        if (!data.ModifyUserData) throw TrialFailure("The user data counts as saved on a full disk");
        playUntilWave(game, 2 + waves);
        if (!log.saw("not saved")) throw TrialFailure("The log does not say that the disk refused the saves");
        if (data.GetCoins() != coins + gift) throw TrialFailure("The gift was not granted in play");
        if (!exists(giftFile(game))) throw TrialFailure("The gift left the inbox although it could not be saved");
        expectNoErrors(log);
        fmt::print("Waves 3 to {} were played on a full disk, and the log said that nothing was saved\n", 2 + waves);
    }
    {
        TestGame game(onDisk(disk));
        if (lastSavedWave(game) != savedWave || game.data().UserData.MusicVolume != savedVolume)
            throw TrialFailure("A start on the full disk does not find the records as they were last saved");
        game.wait(1);
        if (!exists(giftFile(game))) throw TrialFailure("The gift left the inbox at a start on the full disk");
        disk.makeRoom();
        DataManager& data = game.data();
        data.UserData.MusicVolume = fullDiskVolume;
        data.ModifyUserData = true;
        data.SaveUserData(true);
        if (data.ModifyUserData) throw TrialFailure("The user data was not saved once there was room again");
        game.wait(1);
        if (exists(giftFile(game))) throw TrialFailure("The gift stayed in the inbox once it was saved");
    }
    TestGame game(onDisk(disk));
    if (game.data().UserData.MusicVolume != fullDiskVolume)
        throw TrialFailure("What was saved with room again was lost");
    if (game.data().GetCoins() != coins + gift)
        throw TrialFailure(
            fmt::format("The coins are {}, not {} and the gift's {}", game.data().GetCoins(), coins, gift));
    expectNoErrors(log);
    fmt::print(
        "A start on the full disk found wave {} and the options as they were saved last, and the gift in the inbox; "
        "with room again, the game saved as before and granted the gift once\n",
        savedWave);
    return EXIT_SUCCESS;
}

}  // namespace ember
