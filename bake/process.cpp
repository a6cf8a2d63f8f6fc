/*
 * Runs outside programs for the bakers and gives them a temporary folder to work in. A program's
 * failure comes back as false, but a failure to start it, or to make the folder, throws.
 */
#include "process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace ember {

bool runProgram(const std::vector<std::string>& words, const std::filesystem::path& out,
                const std::filesystem::path& errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A second opening of the same file would have its own write position, and the two streams
    // would overwrite each other. The duplicate shares one position.
    if (errors == out)
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    // The argument list must end in a null pointer.
    argv.push_back(nullptr);

    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number, so errno is not read here.
    if (failure != 0) throw std::runtime_error(fmt::format("cannot start {}: {}", words[0], std::strerror(failure)));
    int status = 0;
    waitpid(child, &status, 0);
    // A program killed by a signal also counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

WorkFolder::WorkFolder(const std::string& purpose) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("emberline-" + purpose + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(fmt::format("cannot make a folder {}: {}", pattern, std::strerror(errno)));
    path_ = pattern;
}

WorkFolder::~WorkFolder() {
    // With an error code remove_all reports failure without throwing, as a destructor needs.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ember
