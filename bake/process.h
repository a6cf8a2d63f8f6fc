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

/// A new folder of its own for the programs' files, named after `purpose`, which is removed with all it holds when
/// this ends.
class WorkFolder {
public:
    explicit WorkFolder(const std::string& purpose);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace ember
