#include "sound/tools.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "terrain/text_file.h"

namespace ember {
namespace {

std::string readAndRemove(const std::filesystem::path& file) {
    std::string text = std::filesystem::exists(file) ? readFile(file) : "";
    std::filesystem::remove(file);
    return text;
}

}  // namespace

std::string run(const std::vector<std::string>& words) {
    const WorkFolder folder;
    const auto out = folder / "out", errors = folder / "errors";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) reject("cannot start {}", words[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::string complaint = readAndRemove(errors);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        while (!complaint.empty() && complaint.back() == '\n') complaint.pop_back();
        reject("{} failed: {}", words[0], complaint);
    }
    // sox works in fixed point, so a sample that goes past full scale on the way is lost, whatever the output.
    if (const std::size_t clipped = complaint.find("clipped"); clipped != std::string::npos)
        reject("{} clipped samples: {}", words[0], complaint.substr(0, complaint.find('\n', clipped)));
    return readAndRemove(out);
}

std::vector<std::string> workingFormat(const std::filesystem::path& file) {
    return {"-r", "44100", "-c", "1", "-e", "floating-point", "-b", "32", file.string()};
}

float lengthOf(const std::filesystem::path& file) {
    return parseNumber(split(run({"soxi", "-D", file.string()}), " \n")[0]);
}

void mix(const std::vector<std::filesystem::path>& files, const std::filesystem::path& into) {
    if (files.size() == 1) {
        std::filesystem::copy_file(files[0], into, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    // Each at its share of full scale, so that the sum cannot clip; the level is set again when mastering.
    const std::string share = decimal(1.0f / static_cast<float>(files.size()));
    std::vector<std::string> words{"sox", "-m"};
    for (const auto& file : files) words.insert(words.end(), {"-v", share, file.string()});
    std::ranges::copy(workingFormat(into), std::back_inserter(words));
    run(words);
}

WorkFolder::WorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bake_sound.XXXXXX").string();
    if (!mkdtemp(pattern.data())) reject("cannot make a folder in {}", pattern);
    path_ = pattern;
}

WorkFolder::~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string decimal(float value) {
    return fmt::format("{:.6f}", value);
}

}  // namespace ember
