#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ember {

/// Runs a program found on the PATH with these words, without a shell, with its standard output written to `out` and
/// its standard error to `errors`, which may be the same file. Answers whether it ended well; throws, naming the
/// program, when it cannot be started.
bool runProgram(const std::vector<std::string>& words, const std::filesystem::path& out,
                const std::filesystem::path& errors);

}  // namespace ember
