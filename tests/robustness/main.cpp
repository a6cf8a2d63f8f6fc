// Trials of the game's robustness, most run headless on a virtual clock: killed while it saves, played on a full disk,
// pressed at random, two copies of the real game on one profile, and a crowded push inbox. Each prints what it did
// and fails with a message when the game did not hold.

#include <fmt/format.h>

#include <algorithm>

#include "engine/format/parse.h"
#include "robustness/robustness.h"

namespace ember {

TrialOptions::TrialOptions(std::span<char*> words) : words_(words) {
    if (words.size() % 2 != 0) throw std::invalid_argument("each option needs a value");
}

float TrialOptions::number(std::string_view name, float value) const {
    asked_.emplace_back(name);
    for (std::size_t i = 0; i + 1 < words_.size(); i += 2) {
        if (words_[i] != name) continue;
        const auto given = parseFloat(words_[i + 1]);
        if (!given || *given < 0)
            throw std::invalid_argument(fmt::format("{} needs a number, not \"{}\"", name, words_[i + 1]));
        return *given;
    }
    return value;
}

void TrialOptions::refuseOthers() const {
    for (std::size_t i = 0; i < words_.size(); i += 2)
        if (std::ranges::count(asked_, std::string_view(words_[i])) == 0)
            throw std::invalid_argument(fmt::format("unknown option \"{}\"", words_[i]));
}

}  // namespace ember

int main(int argc, char** argv) {
    using namespace ember;
    const std::span words(argv, static_cast<std::size_t>(argc));
    const std::string_view trial = words.size() > 1 ? words[1] : "";
    try {
        if (trial == "saver" && words.size() == 4) saveWithoutEnd(words[2], parseInt(words[3]).value_or(1));
        const TrialOptions options(words.subspan(std::min<std::size_t>(2, words.size())));
        if (trial == "kills") return killWhileSaving(options);
        if (trial == "full-disk") return playOnAFullDisk(options);
        if (trial == "monkey") return pressAtRandom(options);
        if (trial == "two-copies") return playTwoCopies(options);
        if (trial == "inbox") return takeACrowdedInbox(options);
        if (trial == "idle-inbox") return takeGiftsInAnIdleMenu(options);
        if (trial == "failure-dialog") return endTheDialogWithTheGame(options);
        throw std::invalid_argument(trial.empty() ? "which trial?" : fmt::format("no trial \"{}\"", trial));
    } catch (const TrialCannotRun& error) {
        fmt::print(stderr, "robustness {} cannot run here: {}\n", trial, error.what());
        return cannotRunHere;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "robustness: {}\n{}", error.what(), robustnessUsage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "robustness {}: {}\n", trial, error.what());
        return EXIT_FAILURE;
    }
}
