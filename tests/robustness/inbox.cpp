// Thousands of coin gifts lie in the push inbox of a playing game. It must take them a few a frame, so that no frame
// waits for all of them, and each must reach the coins once, saved before it leaves the inbox.

#include <chrono>

#include "engine/base/numbers.h"
#include "engine/format/parse.h"
#include "engine/storage/files.h"
#include "robustness/robustness.h"
#include "services/local/local_push.h"
#include "support/log_watch.h"
#include "support/test_game.h"

namespace ember {

int takeACrowdedInbox(const TrialOptions& options) {
    const int gifts = static_cast<int>(options.number("--gifts", 2000));
    options.refuseOthers();

    const LogWatch log;
    // On the disk as a player's profile is, where each save waits for the disk.
    TestGame game({.durability = Store::Durability::Synced});
    DataManager& data = game.data();
    game.openScene("LevelScene");
    const auto& pack = data.Dictionary_Price["COINS_ADS"];
    const int expected =
        saturatingAdd(data.GetCoins(), gifts * saturatingAdd(toInt(pack.at("coins")), toInt(pack.at("coins_bonus"))));
    const auto inbox = game.profile() / "push";
    for (int gift = 1; gift <= gifts; ++gift)
        writeFile(inbox / fmt::format("gift{}.json", gift),
                  fmt::format(R"({{"id": "gift{}", "data": {{"rewardedVideo": 1}}}})", gift));

    using Clock = std::chrono::steady_clock;
    std::size_t left = listFiles(inbox, ".json").size();
    std::size_t mostTaken = 0;
    Clock::duration longest{}, total{};
    int frames = 0;
    for (; left > 0 && frames < 100 * gifts; ++frames) {
        const auto begun = Clock::now();
        game.frame();
        const auto took = Clock::now() - begun;
        longest = std::max(longest, took);
        total += took;
        const std::size_t now = listFiles(inbox, ".json").size();
        mostTaken = std::max(mostTaken, left - now);
        left = now;
    }

    const auto milliseconds = [](Clock::duration span) {
        return std::chrono::duration<double, std::milli>(span).count();
    };
    fmt::print(
        "{} gifts taken in {} frames, at most {} in a frame; the longest frame took {:.1f} ms, all of them {:.2f} s\n",
        gifts - static_cast<int>(left), frames, mostTaken, milliseconds(longest), milliseconds(total) / 1000);
    if (left > 0) throw TrialFailure(fmt::format("{} gifts are still in the inbox", left));
    if (mostTaken > LocalPush::mostOpenedPerFrame)
        throw TrialFailure(fmt::format("A frame took {} gifts at once", mostTaken));
    if (data.GetCoins() != expected)
        throw TrialFailure(fmt::format("The coins are {}, not {}", data.GetCoins(), expected));
    const Store saved(game.profile() / "store.db");
    for (int gift = 1; gift <= gifts; ++gift)
        if (!saved.has(fmt::format("nIDgift{}", gift)))
            throw TrialFailure(fmt::format("Gift {} left the inbox unsaved", gift));
    if (!log.errors().empty()) throw TrialFailure("An error was logged: " + log.errors().front());
    return EXIT_SUCCESS;
}

}  // namespace ember
