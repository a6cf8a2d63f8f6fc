#include "sound/tools.h"

#include <fmt/format.h>

#include <cstdlib>

#include "process.h"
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
    const WorkFolder folder("run");
    const auto out = folder / "out", errors = folder / "errors";
    const bool succeeded = runProgram(words, out, errors);
    std::string complaint = readAndRemove(errors);
    if (!succeeded) {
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

std::string decimal(float value) {
    return fmt::format("{:.6f}", value);
}

}  // namespace ember
