/*
 * Runs the game's program as a child process with its own data home, offscreen and silent, and
 * ends it by signal. The constructor keeps the child's pid in process_, and whichever of isRunning
 * and stop collects the ended child sets it to 0 and leaves the wait status for exitCode.
 */
#include "robustness/real_game.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/data_manager.h"
#include "engine/base/numbers.h"
#include "engine/format/parse.h"
#include "engine/storage/folders.h"

namespace ember {

using namespace std::chrono_literals;

int videoCoins(DataManager& data) {
    const auto& pack = data.Dictionary_Price["COINS_ADS"];
    // A bonus that does not parse counts as 0.
    return saturatingAdd(toInt(pack.at("coins")), parseInt(pack.at("coins_bonus")).value_or(0));
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    // The condition is tested before the clock, so it gets one last try after the span: with 50
    // ms, at about 0, 20, 40 and 60 ms.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

RealGame::RealGame(const std::filesystem::path& home, const std::filesystem::path& errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = programFolder() / "emberline";
    std::vector<std::string> variables{"XDG_DATA_HOME=" + home.string(), "SDL_VIDEODRIVER=offscreen",
                                       "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"};
    // An inherited XDG_DATA_HOME is left out, or the child would have two and might open another
    // profile.
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("XDG_DATA_HOME=")) variables.emplace_back(*variable);
    std::vector<char*> environment;
    // Pointers are taken only once the list is complete, as its growth could move the strings.
    for (auto& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* arguments[] = {program.data(), nullptr};
    pid_t process = 0;
    const int failure = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("The game did not start: " + program);
    process_ = process;
}

RealGame::~RealGame() {
    if (isRunning()) stop(SIGKILL);
}

bool RealGame::isRunning() {
    // With WNOHANG, waitpid gives 0 while the child runs and its pid once it has ended. That call
    // also frees the pid, so it must not be used again.
    if (process_ > 0 && ::waitpid(process_, &status_, WNOHANG) == process_) process_ = 0;
    return process_ > 0;
}

// Needs a child not yet collected: with process_ at 0, kill would signal the harness's own process
// group.
void RealGame::stop(int signal) {
    ::kill(process_, signal);
    ::waitpid(std::exchange(process_, 0), &status_, 0);
}

int RealGame::exitCode() const {
    // A child ended by a signal, such as SIGKILL, gives -1. Before the end, status_ is still 0 and
    // would read as success.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

}  // namespace ember
