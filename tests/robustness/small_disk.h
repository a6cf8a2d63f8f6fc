#pragma once

#include <cstddef>
#include <filesystem>

#include "support/temp_folder.h"

namespace ember {

/// A file system of its own, in memory and of a given size, that only this process sees. It is made in a private
/// mount namespace: as root, or else in a user namespace of its own. Call it before any thread starts.
class SmallDisk {
public:
    /// Throws `TrialCannotRun`, saying why, where the system allows neither.
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

    /// Fills what room is left with one file.
    void fill();
    /// Removes that file.
    void makeRoom();

private:
    TempFolder folder_;
};

}  // namespace ember
