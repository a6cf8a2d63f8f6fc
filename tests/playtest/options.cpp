#include "playtest/options.h"

#include <fmt/format.h>

#include "engine/format/parse.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

constexpr std::array<std::string_view, 4> difficulties{"easy", "medium", "hard", "nightmare"};
constexpr std::array<std::string_view, 3> strategies{"idle", "novice", "expert"};

void requireOneOf(std::string_view option, std::string_view value, std::span<const std::string_view> choices) {
    if (std::ranges::count(choices, value) == 0)
        throw std::invalid_argument(fmt::format("{} needs one of {}", option, fmt::join(choices, ", ")));
}

int seedOf(std::string_view word) {
    if (const auto seed = parseInt(word)) return *seed;
    throw std::invalid_argument(fmt::format("--seed needs a whole number, not \"{}\"", word));
}

}  // namespace

PlaytestOptions parsePlaytestOptions(std::span<char*> words) {
    PlaytestOptions options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view option = *word;
        const auto value = [&] {
            if (++word == words.end() || !**word) throw std::invalid_argument(fmt::format("{} needs a value", option));
            return *word;
        };
        if (option == "--level")
            options.level = value();
        else if (option == "--difficulty")
            options.difficulty = value();
        else if (option == "--strategy")
            options.strategy = value();
        else if (option == "--seed")
            options.seed = seedOf(value());
        else if (option == "--only")
            options.only = value();
        else if (option == "--upgrades")
            options.upgrades = true;
        else if (option == "--shots")
            options.shots = value();
        else if (option == "--replay")
            options.replay = true;
        else
            throw std::invalid_argument(fmt::format("unknown option \"{}\"", option));
    }

    if (options.level.empty()) throw std::invalid_argument("--level is missing");
    requireOneOf("--difficulty", options.difficulty, difficulties);
    requireOneOf("--strategy", options.strategy, strategies);
    if (!options.only.empty()) requireOneOf("--only", options.only, EngineTower::towersByKey);
    return options;
}

}  // namespace ember
