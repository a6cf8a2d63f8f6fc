#pragma once

#include <filesystem>

namespace ember {

/// Keeps other copies of the program off a profile while it lives: an advisory lock on a file in the profile, which
/// the system drops when the process ends in any way, so that a killed program never blocks the next start.
class ProfileLock {
public:
    /// Tries to take the lock of the folder, which must exist. Throws, naming the file, when it cannot even try.
    explicit ProfileLock(const std::filesystem::path& folder);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    /// False when another program holds the profile.
    bool isTaken() const { return file_ >= 0; }

private:
    int file_ = -1;
};

}  // namespace ember
