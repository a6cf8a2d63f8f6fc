// A level is played on a file system of its own. Midway it is filled: the level must play on, the log must say that
// nothing is saved, and a start on what is left must find every record as it was last saved. Once there is room
// again, the game saves as before.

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
    {
        TestGame game(onDisk(disk));
        game.frameSeconds = 4 * GameTime::fixedStep;
        savedVolume = game.data().UserData.MusicVolume;
        game.openLevel(levelName);
        playUntilWave(game, 2);
        savedWave = lastSavedWave(game);

        disk.fill();
        DataManager& data = game.data();
        data.UserData.MusicVolume = fullDiskVolume;
        data.ModifyUserData = true;
        data.SaveUserData(true);
        if (!data.ModifyUserData) throw TrialFailure("The user data counts as saved on a full disk");
        playUntilWave(game, 2 + waves);
        if (!log.saw("not saved")) throw TrialFailure("The log does not say that the disk refused the saves");
        expectNoErrors(log);
        fmt::print("Waves 3 to {} were played on a full disk, and the log said that nothing was saved\n", 2 + waves);
    }
    {
        TestGame game(onDisk(disk));
        if (lastSavedWave(game) != savedWave || game.data().UserData.MusicVolume != savedVolume)
            throw TrialFailure("A start on the full disk does not find the records as they were last saved");
        disk.makeRoom();
        DataManager& data = game.data();
        data.UserData.MusicVolume = fullDiskVolume;
        data.ModifyUserData = true;
        data.SaveUserData(true);
        if (data.ModifyUserData) throw TrialFailure("The user data was not saved once there was room again");
    }
    TestGame game(onDisk(disk));
    if (game.data().UserData.MusicVolume != fullDiskVolume)
        throw TrialFailure("What was saved with room again was lost");
    expectNoErrors(log);
    fmt::print(
        "A start on the full disk found wave {} and the options as they were saved last; with room again, "
        "the game saved as before\n",
        savedWave);
    return EXIT_SUCCESS;
}

}  // namespace ember
