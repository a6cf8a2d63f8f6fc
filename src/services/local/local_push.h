#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "services/push.h"

namespace ember {

/// Takes each "*.json" in an inbox folder, `{"id": ..., "data": {...}}`, for a notification that the player has
/// opened, and deletes it once it is handled for good. A malformed one is logged and left there. The inbox is read only
/// where it is a folder of its own, not a link to one elsewhere.
class LocalPush final : public Push {
public:
    /// Real seconds between two looks into the inbox.
    static constexpr float lookInterval = 0.5f;
    /// The most files opened in a frame, so that a crowded inbox never holds the game up.
    static constexpr std::size_t mostOpenedPerFrame = 10;
    /// A notification is a few hundred bytes. A larger file is refused without being read, so that a huge one never
    /// holds the frames up, and moved to `refusedFolder` in the inbox, so that it is not met again.
    static constexpr std::size_t largestFile = 64 * 1024;
    static constexpr char refusedFolder[] = "refused";

    explicit LocalPush(std::filesystem::path inbox) : inbox_(std::move(inbox)) {}

    void start(const std::string& applicationId, Handler onOpened) override;
    std::string userId() const override { return userId_; }

private:
    class Watcher;

    /// Queues the files that are new or changed since they were last read.
    void lookIntoInbox();
    /// Opens the first few queued files.
    void openSome();
    void setAside(const std::filesystem::path& file);

    std::filesystem::path inbox_;
    std::string userId_;
    Handler onOpened_;
    /// With the time of their last change: a file may have been refused only because it was still being written.
    std::map<std::filesystem::path, std::filesystem::file_time_type> alreadyRead_;
    std::deque<std::filesystem::path> queue_;
    std::set<std::filesystem::path> queued_;
    bool isLinkNamed_ = false;
};

}  // namespace ember
