#pragma once

#include <filesystem>
#include <map>

#include "services/push.h"

namespace ember {

/// Takes each "*.json" in an inbox folder, `{"id": ..., "data": {...}}`, for a notification that the player has
/// opened, and deletes it once it is handled. A malformed one is logged and left there.
class LocalPush final : public Push {
public:
    /// Real seconds between two looks into the inbox.
    static constexpr float lookInterval = 0.5f;

    explicit LocalPush(std::filesystem::path inbox) : inbox_(std::move(inbox)) {}

    void start(const std::string& applicationId, Handler onOpened) override;
    std::string userId() const override { return userId_; }

private:
    class Watcher;

    void emptyInbox();
    void open(const std::filesystem::path& file);

    std::filesystem::path inbox_;
    std::string userId_;
    Handler onOpened_;
    /// With the time of their last change: a file may have been refused only because it was still being written.
    std::map<std::filesystem::path, std::filesystem::file_time_type> alreadyRead_;
};

}  // namespace ember
