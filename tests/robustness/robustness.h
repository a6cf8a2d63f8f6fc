#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

inline constexpr std::string_view robustnessUsage =
    "usage: robustness kills [--count N] [--seed N]\n"
    "       robustness full-disk [--waves N]\n"
    "       robustness monkey [--hours H] [--seed N]\n"
    "       robustness two-copies [--gifts N]\n"
    "       robustness inbox [--gifts N]\n"
    "       robustness idle-inbox [--gifts N] [--megabytes N]\n"
    "       robustness failure-dialog [--count N]\n";

/// What went wrong in a trial: the program prints it and fails.
struct TrialFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What keeps a trial from running on this system at all: the program says so and exits with `cannotRunHere`.
struct TrialCannotRun : std::runtime_error {
    using std::runtime_error::runtime_error;
};
inline constexpr int cannotRunHere = 77;

/// The options of a trial, as `--name value` pairs; the value is the default where the option is absent.
class TrialOptions {
public:
    explicit TrialOptions(std::span<char*> words);
    /// Throws `std::invalid_argument` for one that is not a number.
    float number(std::string_view name, float value) const;
    /// Throws `std::invalid_argument` for an option that no trial asked for.
    void refuseOthers() const;

private:
    std::span<char*> words_;
    mutable std::vector<std::string> asked_;
};

/// The game is killed at random moments while it saves, and started again each time on what it left.
int killWhileSaving(const TrialOptions& options);
/// What `killWhileSaving` starts: the game on that profile, saving round after round from the first one given.
[[noreturn]] void saveWithoutEnd(const std::filesystem::path& profile, int firstRound);

/// A level is played on while the profile's file system is full.
int playOnAFullDisk(const TrialOptions& options);

/// Two copies of the real game on one profile, and coin gifts for them.
int playTwoCopies(const TrialOptions& options);

/// A crowded push inbox, taken while the game plays on.
int takeACrowdedInbox(const TrialOptions& options);

/// Gifts and a file far too large to be one, dropped into the inbox of the real game while its menu dozes.
int takeGiftsInAnIdleMenu(const TrialOptions& options);

/// Random pointers, keys, resizes and pauses across every scene.
int pressAtRandom(const TrialOptions& options);

/// The real game is killed while it shows a failure: its message box must end with it.
int endTheDialogWithTheGame(const TrialOptions& options);

}  // namespace ember
