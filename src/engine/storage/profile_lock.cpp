#include "engine/storage/profile_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace ember {

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
    const auto path = folder / "running.lock";
    // Not inherited by the programs that the game opens, such as a browser, which would keep holding it.
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) throw std::runtime_error(fmt::format("Cannot open {}: {}", path.string(), std::strerror(errno)));
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
        file_ = file;
        return;
    }
    const int reason = errno;
    ::close(file);
    if (reason != EWOULDBLOCK)
        throw std::runtime_error(fmt::format("Cannot lock {}: {}", path.string(), std::strerror(reason)));
}

ProfileLock::~ProfileLock() {
    if (file_ >= 0) ::close(file_);
}

}  // namespace ember
