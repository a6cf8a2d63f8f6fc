// Runs a fuzz target on each file given, and on each file in each folder given: how the seeds and the inputs that once
// found a fault are kept as tests in a build without the fuzzing engine.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/storage/files.h"
#include "fuzz/fuzz_target.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const fs::path given : std::span(argv, static_cast<std::size_t>(argc)).subspan(1)) {
        if (!fs::is_directory(given)) {
            files.push_back(given);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(given))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const std::string bytes = ember::readFile(file);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    fmt::print("{} inputs, each read without a fault\n", files.size());
    return files.empty() ? 1 : 0;
}
