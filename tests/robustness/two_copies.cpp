// Two copies of the real game are started on one profile, as a double click on the launcher does. The second must say
// that the game is running and end; coin gifts dropped into the inbox one by one must all reach the coins. The first is
// then killed, and the lock that it held must not keep the next start from playing.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/base/numbers.h"
#include "engine/format/parse.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "robustness/robustness.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace ember {
namespace {

using namespace std::chrono_literals;

/// Waits, in short steps, until the condition holds. False when it does not within the span.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

/// `build/emberline`, in a window that needs no display, on the player's profile below `home`.
class Copy {
public:
    Copy(const std::filesystem::path& home, const std::filesystem::path& errors) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = programFolder() / "emberline";
        std::vector<std::string> variables{"XDG_DATA_HOME=" + home.string(), "SDL_VIDEODRIVER=offscreen",
                                           "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"};
        for (char** variable = environ; *variable; ++variable)
            if (!std::string_view(*variable).starts_with("XDG_DATA_HOME=")) variables.emplace_back(*variable);
        std::vector<char*> environment;
        for (auto& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);
        char* arguments[] = {program.data(), nullptr};
        const int failure = posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments, environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw std::runtime_error("The game did not start: " + program);
    }
    Copy(const Copy&) = delete;
    ~Copy() {
        if (isRunning()) stop(SIGKILL);
    }

    bool isRunning() {
        if (process_ > 0 && ::waitpid(process_, &status_, WNOHANG) == process_) process_ = 0;
        return process_ > 0;
    }
    /// Sends the signal and waits for the end. SIGTERM closes the game as its window's close button does.
    void stop(int signal) {
        ::kill(process_, signal);
        ::waitpid(std::exchange(process_, 0), &status_, 0);
    }
    /// Once it has ended.
    int exitCode() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

private:
    pid_t process_ = 0;
    int status_ = 0;
};

/// The coins that a gift of a video's coins brings.
int videoCoins(DataManager& data) {
    const auto& pack = data.Dictionary_Price["COINS_ADS"];
    return wrappingAdd(toInt(pack.at("coins")), parseInt(pack.at("coins_bonus")).value_or(0));
}

}  // namespace

int playTwoCopies(const TrialOptions& options) {
    const int gifts = static_cast<int>(options.number("--gifts", 10));
    options.refuseOthers();

    const TempFolder home;
    const auto profile = home / "emberline";
    const auto logSays = [&](std::string_view text) {
        std::error_code missing;
        return exists(profile / "game.log", missing) && readFile(profile / "game.log").find(text) != std::string::npos;
    };
    std::string faults;

    Copy first(home.path(), home / "first.txt");
    // Once the window is open, the data manager has started the inbox.
    if (!waitFor([&] { return logSays("Drawing with") && exists(profile / "push"); }, 60s))
        throw TrialFailure("The first copy did not start: " + readFile(home / "first.txt"));
    Copy second(home.path(), home / "second.txt");
    if (!waitFor([&] { return !second.isRunning(); }, 20s))
        faults += "The second copy went on running beside the first. ";
    else if (second.exitCode() == 0 || readFile(home / "second.txt").find("already running") == std::string::npos)
        faults +=
            "The second copy ended without saying that the game is already running: " + readFile(home / "second.txt") +
            " ";
    else
        fmt::print("The second copy said: {}", readFile(home / "second.txt"));
    for (int gift = 1; gift <= gifts; ++gift) {
        writeFile(profile / "push" / fmt::format("gift{}.json", gift),
                  fmt::format(R"({{"id": "gift{}", "data": {{"rewardedVideo": 1}}}})", gift));
        std::this_thread::sleep_for(300ms);
    }
    if (!waitFor([&] { return listFiles(profile / "push", ".json").empty(); }, 30s))
        faults += "The inbox was not emptied. ";
    // Killed, so that only what reached the disk counts, and so that its lock is left as a crash leaves it.
    first.stop(SIGKILL);
    const auto windowsOpened = [&] {
        const std::string log = readFile(profile / "game.log");
        int count = 0;
        for (auto at = log.find("Drawing with"); at != std::string::npos; at = log.find("Drawing with", at + 1))
            ++count;
        return count;
    };
    const int opened = windowsOpened();
    {
        Copy next(home.path(), home / "next.txt");
        if (!waitFor([&] { return windowsOpened() > opened || !next.isRunning(); }, 60s) || !next.isRunning())
            faults += "After the first copy was killed, the next start did not play: " + readFile(home / "next.txt");
        else
            next.stop(SIGTERM);
        if (next.exitCode() != 0) faults += fmt::format("The next start ended with {}. ", next.exitCode());
    }

    TestGame fresh;
    const int expected = wrappingAdd(fresh.data().GetCoins(), gifts * videoCoins(fresh.data()));
    int coins = 0;
    int handled = 0;
    {
        TestGame game({.profile = profile});
        coins = game.data().GetCoins();
        for (const auto& key : store().keys()) handled += key.starts_with("nIDgift") ? 1 : 0;
    }
    fmt::print("{} gifts dropped one by one, {} marked handled; the coins are {} of the {} that they make\n", gifts,
               handled, coins, expected);
    if (coins != expected) faults += fmt::format("The coins are {}, not {}. ", coins, expected);
    if (!faults.empty()) throw TrialFailure(faults);
    return EXIT_SUCCESS;
}

}  // namespace ember
