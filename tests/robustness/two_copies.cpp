// Two copies of the real game are started on one profile, as a double click on the launcher does. The second must say
// that the game is running and end; coin gifts dropped into the inbox one by one must all reach the coins. The first is
// then killed, and the lock that it held must not keep the next start from playing.

#include <signal.h>

#include <chrono>
#include <thread>

#include "engine/base/numbers.h"
#include "engine/format/parse.h"
#include "engine/storage/files.h"
#include "robustness/real_game.h"
#include "robustness/robustness.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace ember {

using namespace std::chrono_literals;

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

    RealGame first(home.path(), home / "first.txt");
    // Once the window is open, the data manager has started the inbox.
    if (!waitFor([&] { return logSays("Drawing with") && exists(profile / "push"); }, 60s))
        throw TrialFailure("The first copy did not start: " + readFile(home / "first.txt"));
    RealGame second(home.path(), home / "second.txt");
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
        RealGame next(home.path(), home / "next.txt");
        if (!waitFor([&] { return windowsOpened() > opened || !next.isRunning(); }, 60s) || !next.isRunning())
            faults += "After the first copy was killed, the next start did not play: " + readFile(home / "next.txt");
        else
            next.stop(SIGTERM);
        if (next.exitCode() != 0) faults += fmt::format("The next start ended with {}. ", next.exitCode());
    }

    TestGame fresh;
    const int expected = saturatingAdd(fresh.data().GetCoins(), gifts * videoCoins(fresh.data()));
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
