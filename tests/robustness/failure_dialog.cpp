// The message box that tells of a failure runs as a process of its own: the desktop's dialog program, or a copy of the
// game. The real game is made to fail at its start, on a store that is no database, and is killed while its box is up;
// the box must end with it. A stand-in for the dialog program, first on the path, says when it is up and then waits.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/format/parse.h"
#include "robustness/robustness.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

/// Neither gone nor a zombie that nobody has reaped yet.
bool isRunning(pid_t process) {
    const std::string stat = readAll(fmt::format("/proc/{}/stat", process));
    const auto state = stat.rfind(')');
    return state != std::string::npos && state + 2 < stat.size() && stat[state + 2] != 'Z';
}

/// The environment of this process, but with no display, and with the profile and the path given.
std::vector<std::string> gameEnvironment(const fs::path& data, const fs::path& bin) {
    std::vector<std::string> words;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view word(*entry);
        const bool isReplaced = word.starts_with("DISPLAY=") || word.starts_with("WAYLAND_DISPLAY=") ||
                                word.starts_with("XDG_DATA_HOME=") || word.starts_with("PATH=");
        if (!isReplaced) words.emplace_back(word);
    }
    const char* path = std::getenv("PATH");
    words.push_back("XDG_DATA_HOME=" + data.string());
    words.push_back(fmt::format("PATH={}:{}", bin.string(), path ? path : "/usr/bin:/bin"));
    return words;
}

pid_t startGame(const fs::path& game, std::vector<std::string> environment) {
    std::vector<char*> pointers;
    for (std::string& word : environment) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    std::string program = game.string();
    char* arguments[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    const int failure = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw TrialCannotRun("the game does not start: " + game.string());
    return process;
}

/// The process that the stand-in wrote into `calls` after the first `known` ones, once it is up.
std::optional<pid_t> waitForDialog(const fs::path& calls, std::size_t known, pid_t game) {
    for (const auto end = Clock::now() + std::chrono::seconds(30); Clock::now() < end;) {
        const std::string lines = readAll(calls);
        std::vector<std::string_view> pids;
        for (const std::string_view line : split(lines, '\n'))
            if (!line.empty()) pids.push_back(line);
        if (pids.size() > known) return parseInt(pids[known]);
        if (::waitpid(game, nullptr, WNOHANG) == game) throw TrialFailure("The game ended without a message box");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw TrialFailure("No message box came up within 30 s");
}

}  // namespace

int endTheDialogWithTheGame(const TrialOptions& options) {
    const int rounds = static_cast<int>(options.number("--count", 3));
    options.refuseOthers();
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "emberline";
    if (!fs::exists(game)) throw TrialCannotRun("there is no " + game.string());

    TempFolder folder;
    const fs::path calls = folder / "dialogs";
    writeFile(folder / "bin/zenity", fmt::format("#!/bin/sh\necho $$ >>'{}'\nexec sleep 600\n", calls.string()));
    fs::permissions(folder / "bin/zenity", fs::perms::owner_all);
    writeFile(folder / "data/emberline/store.db", "not a database");

    std::chrono::milliseconds slowest{0};
    for (int round = 0; round < rounds; ++round) {
        const pid_t running = startGame(game, gameEnvironment(folder / "data", folder / "bin"));
        const pid_t dialog = waitForDialog(calls, static_cast<std::size_t>(round), running).value_or(0);
        if (dialog <= 0) throw TrialFailure("The stand-in for the dialog program did not say who it is");
        ::kill(running, SIGKILL);
        ::waitpid(running, nullptr, 0);
        const auto killed = Clock::now();
        while (isRunning(dialog) && Clock::now() - killed < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (isRunning(dialog)) {
            ::kill(dialog, SIGKILL);
            throw TrialFailure(
                fmt::format("The message box was still up 5 s after the game was killed (round {})", round + 1));
        }
        slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - killed));
    }
    fmt::print("{} games killed with their message box up: each box ended with its game, within {} ms\n", rounds,
               slowest.count());
    return EXIT_SUCCESS;
}

}  // namespace ember
