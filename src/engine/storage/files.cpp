/*
 * Reads and writes go through one descriptor class, which turns a failed system call into a
 * `std::system_error` made of `errno` and a prefix naming the file. Replacing a file writes a
 * draft beside it, named after the process, syncs it and renames it over the target. Only after
 * that success are drafts of dead processes looked for.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <tuple>

namespace ember {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    /// `failure` is how this file's errors begin.
    OpenFile(const fs::path& path, int flags, std::string failure)
        : failure_(std::move(failure)), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        // A constructor that throws runs no destructor, so an invalid descriptor is never closed.
        if (descriptor_ < 0) fail();
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    /// Stops once it holds more than `mostBytes`.
    std::string readAll(std::size_t mostBytes = std::string().max_size()) {
        std::string bytes;
        std::array<char, 1 << 16> buffer;
        while (bytes.size() <= mostBytes) {
            // Asks for one byte past the limit, which is how the caller tells a larger file from
            // one that just fits. With a limit of 10, a file of 25 bytes yields 11 and the loop
            // ends.
            const ssize_t count =
                ::read(descriptor_, buffer.data(), std::min(buffer.size(), mostBytes - bytes.size() + 1));
            if (count == 0) break;
            if (count > 0)
                bytes.append(buffer.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                fail();
        }
        return bytes;
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                fail();
        }
    }

    /// Writes all of it at the end, or none.
    void append(std::string_view bytes) {
        // Taken before the first byte goes out, since a write can fail after part of the bytes are
        // in the file; the catch cuts back to here.
        const off_t end = ::lseek(descriptor_, 0, SEEK_END);
        try {
            write(bytes);
        } catch (const std::system_error&) {
            std::ignore = ::ftruncate(descriptor_, end);
            throw;
        }
    }

    void sync() {
        if (::fdatasync(descriptor_) != 0) fail();
    }

    // Reads `errno`, so it must directly follow the call that failed.
    [[noreturn]] void fail() const { throw std::system_error(errno, std::generic_category(), failure_); }

private:
    std::string failure_;
    int descriptor_;
};

/// Removes the drafts of the file that programs left when they were killed while they wrote it: those whose program no
/// longer runs. Otherwise each such kill would leave one more for good.
void removeAbandonedDrafts(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".";
    constexpr std::string_view suffix = ".draft";
    std::error_code error;
    // A bare file name has an empty parent path, which cannot be listed.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(suffix)) continue;
        // For "save.db", the name "save.db.412.draft" leaves 17 - 8 - 6 = 3 characters, "412". In
        // "save.db.draft" prefix and suffix share a dot, so the length wraps round and the rest of
        // the name, "draft", is taken; it is no number and the file stays.
        const std::string_view number =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        pid_t writer = 0;
        const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), writer);
        // Signal 0 only asks whether the process exists. Zero and negative numbers would mean
        // process groups, and an error other than ESRCH, such as EPERM, means that the writer
        // still runs.
        if (failure == std::errc() && end == number.data() + number.size() && writer > 0 && ::kill(writer, 0) != 0 &&
            errno == ESRCH)
            fs::remove(entry.path(), error);
    }
}

}  // namespace

std::string readFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY, "Cannot read " + path.string()).readAll();
}

std::optional<std::string> readFileOfAtMost(const fs::path& path, std::size_t mostBytes) {
    std::string bytes = OpenFile(path, O_RDONLY, "Cannot read " + path.string()).readAll(mostBytes);
    if (bytes.size() > mostBytes) return std::nullopt;
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    const std::string draftPath = fmt::format("{}.{}.draft", path.string(), ::getpid());
    OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC, "Cannot write " + path.string());
    try {
        draft.write(bytes);
        // Must come before the rename, or a crash could leave the new name on bytes that never
        // reached the disk.
        draft.sync();
        if (::rename(draftPath.c_str(), path.c_str()) != 0) draft.fail();
    } catch (const std::system_error&) {
        ::unlink(draftPath.c_str());
        throw;
    }
    removeAbandonedDrafts(path);
}

void appendToFile(const fs::path& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND, "Cannot write " + path.string()).append(bytes);
}

void makeFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw std::system_error(error, "Cannot make the folder " + path.string());
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    if (error) throw std::system_error(error, "Cannot list the folder " + folder.string());

    std::vector<fs::path> files;
    // The extension includes its dot, so "xml" matches nothing. An entry whose type cannot be read
    // is skipped.
    for (const auto& entry : entries)
        if (entry.is_regular_file(error) && entry.path().extension() == extension) files.push_back(entry.path());
    // Directory order is unspecified.
    std::ranges::sort(files);
    return files;
}

}  // namespace ember
