/*
 * Mounts a tmpfs of a set size over a temporary folder, so that a trial can run out of disk space
 * without touching the real one. The process must leave the shared mount namespace before it
 * mounts anything. After that, fill and makeRoom can alternate, as they share one filler file.
 */
#include "robustness/small_disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "robustness/robustness.h"

namespace ember {
namespace {

constexpr const char* fillerName = "filler";

void writeProcFile(const char* path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    // The stream buffers the text, so a refusal by the kernel shows only at the flush.
    if (!file.flush()) throw std::runtime_error(fmt::format("Cannot write {}", path));
}

/// Gives this process mounts that nobody else sees.
void enterPrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        // Kept now, because the second unshare overwrites errno and the message gives both
        // reasons.
        const std::string asRoot = std::strerror(errno);
        // Without the right to mount, a user namespace gives it, for this process alone.
        const uid_t user = ::getuid();
        // Both ids are read before the new user namespace, where they would show as the overflow
        // id until mapped.
        const gid_t group = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            throw TrialCannotRun(fmt::format(
                "A file system of a set size needs the right to mount ({}) or user namespaces ({}). Run it as root.",
                asRoot, std::strerror(errno)));
        // Without privilege, the kernel accepts gid_map only after setgroups is denied.
        writeProcFile("/proc/self/setgroups", "deny");
        // The fields are the id inside, the id outside and a count: user 1000 writes "1000 1000 1"
        // and stays 1000.
        writeProcFile("/proc/self/uid_map", fmt::format("{} {} 1", user, user));
        writeProcFile("/proc/self/gid_map", fmt::format("{} {} 1", group, group));
    }
    // The copied mounts may still pass events on to the outside, so this must come before the
    // tmpfs is mounted.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        // In a plain chroot the root is no mount point, and no mount below it can be kept private.
        if (errno == EINVAL)
            throw TrialCannotRun("The root is not a mount point, as in a chroot: run it on the machine.");
        throw std::runtime_error(fmt::format("Cannot make the mounts private: {}", std::strerror(errno)));
    }
}

}  // namespace

SmallDisk::SmallDisk(std::size_t bytes) {
    enterPrivateMounts();
    const std::string options = fmt::format("size={}", bytes);
    if (::mount("small-disk", path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        throw std::runtime_error(
            fmt::format("Cannot mount a file system on {}: {}", path().string(), std::strerror(errno)));
}

// The detach works even while files there are open, and it runs before folder_ is destroyed.
SmallDisk::~SmallDisk() {
    ::umount2(path().c_str(), MNT_DETACH);
}

void SmallDisk::fill() {
    // Appending lets a repeated fill go on from the end of an existing filler.
    const int file = ::open((path() / fillerName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) throw std::runtime_error(fmt::format("Cannot fill {}: {}", path().string(), std::strerror(errno)));
    const std::vector<char> block(4096, 'x');
    while (::write(file, block.data(), block.size()) > 0) {
    }
    // What is left is less than a block.
    while (::write(file, block.data(), 1) > 0) {
    }
    // Saved first, since close may change errno.
    const int reason = errno;
    ::close(file);
    // Only ENOSPC proves the disk full; any other error ended the writing early.
    if (reason != ENOSPC)
        throw std::runtime_error(fmt::format("Filling {} stopped: {}", path().string(), std::strerror(reason)));
}

void SmallDisk::makeRoom() {
    // Without a filler this does nothing, as remove then returns false and does not throw.
    std::filesystem::remove(path() / fillerName);
}

}  // namespace ember
