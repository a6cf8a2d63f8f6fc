// Thousands of coin gifts, and one file far too large to be a notification, reach the inbox of the real game while it
// stands in its main menu, left alone for so long that it dozes at a frame a second. The gifts must be taken at the
// full rate, a few a frame, and the large file must be refused unread, named in the log and moved aside.

#include <signal.h>

#include <chrono>
#include <thread>

#include "engine/storage/files.h"
#include "robustness/real_game.h"
#include "robustness/robustness.h"
#include "services/local/local_push.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace ember {

using namespace std::chrono_literals;

int takeGiftsInAnIdleMenu(const TrialOptions& options) {
    const int gifts = static_cast<int>(options.number("--gifts", 2000));
    const auto megabytes = static_cast<std::size_t>(options.number("--megabytes", 200));
    options.refuseOthers();

    const TempFolder home;
    const auto profile = home / "emberline";
    const auto inbox = profile / "push";
    const auto log = [&] {
        std::error_code missing;
        return exists(profile / "game.log", missing) ? readFile(profile / "game.log") : std::string();
    };
    RealGame game(home.path(), home / "errors.txt");
    // The splash gives way to the menu after 5 s, and 10 s without a press make it doze.
    if (!waitFor([&] { return log().find("Drawing with") != std::string::npos && exists(inbox); }, 60s))
        throw TrialFailure("The game did not start: " + readFile(home / "errors.txt"));
    std::this_thread::sleep_for(20s);

    // Written aside and moved in, as a program that delivers a notification does, so that none is read half written.
    const auto deliver = [&](const std::string& name, const std::string& text) {
        writeFile(home / name, text);
        std::filesystem::rename(home / name, inbox / name);
    };
    const std::string padding(megabytes << 20, ' ');
    deliver("large.json", R"({"id": "large", "data": {"rewardedVideo": 1}, "padding": ")" + padding + "\"}");
    for (int gift = 1; gift <= gifts; ++gift)
        deliver(fmt::format("gift{}.json", gift),
                fmt::format(R"({{"id": "gift{}", "data": {{"rewardedVideo": 1}}}})", gift));
    using Clock = std::chrono::steady_clock;
    const auto begun = Clock::now();
    // At the dozing rate, a frame a second, each 10 gifts would take a second.
    const auto dozing = std::chrono::seconds(gifts / LocalPush::mostOpenedPerFrame);
    const bool isEmptied = waitFor([&] { return listFiles(inbox, ".json").empty(); }, 2 * dozing + 30s);
    const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    game.stop(SIGTERM);

    int coins = 0;
    int handled = 0;
    const int start = [] {
        TestGame fresh;
        return fresh.data().GetCoins();
    }();
    int video = 0;
    {
        TestGame after({.profile = profile});
        coins = after.data().GetCoins();
        video = videoCoins(after.data());
        for (const auto& key : store().keys()) handled += key.starts_with("nIDgift") ? 1 : 0;
    }
    fmt::print(
        "{} gifts and a file of {} MB dropped into the inbox of an idle menu; the inbox was emptied {:.1f} s after the "
        "last came; "
        "{} gifts marked handled\n",
        gifts, megabytes, seconds, handled);

    std::string faults;
    if (!isEmptied) faults += "The inbox was not emptied. ";
    if (seconds > dozing.count() / 2.0)
        faults += fmt::format("The gifts took {:.1f} s, as frames at the dozing rate would. ", seconds);
    if (coins != start + gifts * video)
        faults += fmt::format("The coins are {}, not {}. ", coins, start + gifts * video);
    if (!exists(inbox / LocalPush::refusedFolder / "large.json")) faults += "The large file was not moved aside. ";
    if (log().find((inbox / "large.json").string() + " is refused unread") == std::string::npos)
        faults += "The log does not name the large file. ";
    if (!faults.empty()) throw TrialFailure(faults);
    return EXIT_SUCCESS;
}

}  // namespace ember
