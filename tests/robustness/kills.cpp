// The saver goes round and round: in round k it saves a wave (with k lives), the user data and the level progress, each
// holding k, and says "round k" before it begins. Killed at any moment, it leaves every record at k - 1 or k, and a
// wave whose companions agree with it; the next start must find exactly that.

#include <fcntl.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/format/parse.h"
#include "level/engine_level.h"
#include "level/saves/wave_keys.h"
#include "robustness/robustness.h"
#include "robustness/stored_waves.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace ember {
namespace {

constexpr const char* levelName = "Level 01";
/// The rounds save to three waves in turn, so that the number of the last one saved matters.
constexpr int wavesInTurn = 3;
/// How long a kill may wait after the saver has begun: a few rounds.
constexpr std::chrono::microseconds longestWait{60'000};

int waveOf(int round) {
    return 1 + round % wavesInTurn;
}

std::string& scoreOf(DataManager& data) {
    return data.Dictionary_LevelData[levelName]
        .Dictionary_DifficultyData[data.UserData.SelectedDifficulty]
        .Dictionary_Data["score"];
}

/// Unbuffered, so that the parent has every line that was written before the kill.
void say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::_Exit(3);
}

/// The rounds that the records of a profile hold. A record that was never saved holds round 0.
struct Rounds {
    int wave = 0;
    int userData = 0;
    int levels = 0;
};

/// Starts the game on the profile as a player would, and reads the rounds back through the game's own checks.
Rounds startAndRead(const std::filesystem::path& profile) {
    const LogWatch log;
    Rounds rounds;
    try {
        TestGame game({.profile = profile});
        DataManager& data = game.data();
        // Before its first save, the user data holds the coins of a new player.
        rounds.userData = data.CheckStoreRecord("UserData.xml") ? data.UserData.xc : 0;
        rounds.levels = parseInt(scoreOf(data)).value_or(0);

        if (const int wave = lastSavedWave(data, levelName)) {
            const SavedWave saved = savedWave(data, levelName, wave);
            rounds.wave = saved.moneyTotal;
            if (waveOf(rounds.wave) != wave)
                throw TrialFailure(fmt::format("The last saved wave is {}, but the save of round {} is for wave {}",
                                               wave, rounds.wave, waveOf(rounds.wave)));
            if (data.LoadStoreRecord(WaveKeys(levelName, wave).health, "") != std::to_string(saved.health))
                throw TrialFailure(fmt::format("Wave {} was saved without its lives", wave));
        }
    } catch (const std::exception& error) {
        if (log.errors().empty()) throw;
        throw TrialFailure(fmt::format("{} {}", error.what(), fmt::join(log.errors(), " ")));
    }
    if (!log.errors().empty()) throw TrialFailure("The start logged an error: " + log.errors().front());
    return rounds;
}

/// A saver on the profile, with its standard output on a pipe.
class Saver {
public:
    /// The saver begins with that round.
    Saver(const std::filesystem::path& profile, int round) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        output_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        std::string self = std::filesystem::read_symlink("/proc/self/exe");
        std::string trial = "saver", folder = profile, first = std::to_string(round);
        char* arguments[] = {self.data(), trial.data(), folder.data(), first.data(), nullptr};
        const int failure = posix_spawn(&process_, self.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (failure != 0) throw std::runtime_error("The saver did not start");
    }
    Saver(const Saver&) = delete;
    ~Saver() {
        if (process_ > 0) {
            ::kill(process_, SIGKILL);
            ::waitpid(process_, nullptr, 0);
        }
        ::close(output_);
    }

    /// Waits until the saver has started the game and begun its first round, so that on a busy machine too every kill
    /// lands while it saves.
    void waitUntilSaving() {
        while (lines_.find("round ") == std::string::npos)
            if (!readSome(std::chrono::seconds(60)))
                throw TrialFailure("The saver ended before it began to save:\n" + lines_);
    }

    /// Kills it and answers the round that it had begun last, or 0.
    int kill() {
        ::kill(process_, SIGKILL);
        int status = 0;
        ::waitpid(std::exchange(process_, 0), &status, 0);
        while (readSome(std::chrono::seconds(5))) {
        }
        if (!WIFSIGNALED(status)) throw TrialFailure("The saver ended by itself:\n" + lines_);
        const auto last = lines_.rfind("round ");
        if (last == std::string::npos) return 0;
        const auto number = last + std::string_view("round ").size();
        return parseInt(std::string_view(lines_).substr(number, lines_.find('\n', number) - number)).value_or(-1);
    }

private:
    bool readSome(std::chrono::milliseconds timeout) {
        pollfd ready{output_, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t count = ::read(output_, buffer, sizeof buffer);
        if (count <= 0) return false;
        lines_.append(buffer, static_cast<std::size_t>(count));
        return true;
    }

    pid_t process_ = 0;
    int output_ = -1;
    std::string lines_;
};

void expectRound(std::string_view record, int found, int begun) {
    if (found != begun && found != begun - 1)
        throw TrialFailure(
            fmt::format("The {} holds round {}, but the saver was killed in round {}", record, found, begun));
}

}  // namespace

void saveWithoutEnd(const std::filesystem::path& profile, int firstRound) {
    const LogWatch log;
    TestGame game({.profile = profile, .durability = Store::Durability::Synced});
    DataManager& data = game.data();
    // Signed in, so that the user records also have their copies written to the cloud folder.
    data.SignIn();
    game.openLevel(levelName);
    EngineLevel& level = game.level();
    for (int round = firstRound;; ++round) {
        say(fmt::format("round {}", round));
        level.MoneyTotal = round;
        level.SetHealth(round);
        level.SaveGame(levelName, waveOf(round));

        data.UserData.xc = round;
        data.ModifyUserData = true;
        data.SaveUserData(true);

        scoreOf(data) = std::to_string(round);
        data.ModifyUserDataLevels = true;
        data.SaveUserDataLevels(true);
        // The game services answer on a later frame.
        game.frames(2);
        if (data.ModifyUserData || data.ModifyUserDataLevels || !log.errors().empty()) {
            fmt::print(stderr, "The saver could not save round {}. {}\n", round, fmt::join(log.errors(), "\n"));
            std::_Exit(EXIT_FAILURE);
        }
    }
}

int killWhileSaving(const TrialOptions& options) {
    const int count = static_cast<int>(options.number("--count", 1000));
    std::mt19937 random(static_cast<unsigned>(options.number("--seed", 1)));
    options.refuseOthers();

    const TempFolder profile;
    Rounds stored = startAndRead(profile.path());
    for (int kill = 1; kill <= count; ++kill) {
        // A round that was cut short is saved again, so that each record is one round behind at most.
        Saver saver(profile.path(), std::min({stored.wave, stored.userData, stored.levels}) + 1);
        saver.waitUntilSaving();
        std::this_thread::sleep_for(
            std::uniform_int_distribution<std::chrono::microseconds::rep>(0, longestWait.count())(random) *
            std::chrono::microseconds(1));
        const int begun = saver.kill();
        if (begun == 0) throw TrialFailure("The saver was killed before it began to save");

        try {
            stored = startAndRead(profile.path());
            expectRound("saved wave", stored.wave, begun);
            expectRound("user data", stored.userData, begun);
            expectRound("level progress", stored.levels, begun);
        } catch (const std::exception& error) {
            throw TrialFailure(fmt::format("After kill {} of {}: {}", kill, count, error.what()));
        }
    }
    fmt::print(
        "{} kills, each in the saving of a wave, the user data and the level progress; {} rounds begun; every start "
        "found each record as it was before or after its save\n",
        count, stored.userData);
    return EXIT_SUCCESS;
}

}  // namespace ember
