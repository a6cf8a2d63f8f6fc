/*
 * Turns JSON files in the inbox folder into notifications and deletes those that the handler is
 * done with. A routine looks into the folder and queues paths whose change time differs from the
 * one last seen; a step on each frame takes a few off the queue, parses them and hands them to the
 * handler as one batch. The handler's answers decide which files are deleted and which are
 * forgotten, so that the next look queues them again. queue_ and queued_ hold the same paths, one
 * for the order and one for quick lookup.
 */
#include "services/local/local_push.h"

#include "engine/device/system_info.h"
#include "engine/format/json.h"
#include "engine/format/md5.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

// A string loses its quotes and anything else becomes JSON text, so the ids 7 and "7" come out the
// same.
std::string asText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : writeJson(value);
}

/// Answers nothing for a file too large to be a notification, which is left unread.
std::optional<Notification> readNotification(const fs::path& file) {
    const std::optional<std::string> text = readFileOfAtMost(file, LocalPush::largestFile);
    if (!text) return std::nullopt;
    const Json content = parseJson(*text, "It");
    const Json& id = content.at("id");
    const Json data = content.value("data", Json());
    // A whole number, even 0, or a string with something in it passes; 1.5, true, null and ""
    // throw.
    if (!(id.is_string() || id.is_number_integer()) || (id.is_string() && id.get_ref<const std::string&>().empty()))
        throw std::invalid_argument("Its \"id\" is no name");
    if (!data.is_object() && !data.is_null()) throw std::invalid_argument("Its \"data\" is no object");

    Notification notification{asText(id), {}};
    for (const auto& [key, value] : data.items()) notification.additionalData.emplace(key, asText(value));
    return notification;
}

}  // namespace

class LocalPush::Watcher : public Component {
public:
    explicit Watcher(LocalPush& client) : client_(client) {}

    void onStart() override { startRoutine(watch()); }
    void onFrame() override {
        guarded([this] { client_.openSome(); });
    }

private:
    Routine watch() {
        for (;;) {
            co_await realSeconds(lookInterval);
            guarded([this] { client_.lookIntoInbox(); });
            // What was found is taken over the next frames, which must come at the full rate.
            if (!client_.queue_.empty()) gameTime().holdFullRate();
        }
    }

    // A plain reference, so the LocalPush must outlive the object that bears this watcher.
    LocalPush& client_;
};

// A user id that is set marks the watcher as made, so a later call only swaps the handler.
void LocalPush::start(const std::string& applicationId, Handler onOpened) {
    onOpened_ = std::move(onOpened);
    if (!userId_.empty()) return;
    userId_ = md5Hex(applicationId + systemInfo().deviceId);

    std::error_code withoutInboxNothingArrives;
    fs::create_directories(inbox_, withoutInboxNothingArrives);
    Object& watcher = createObject("PushInbox");
    watcher.keepAcrossScenes();
    watcher.add<Watcher>(*this);
}

void LocalPush::lookIntoInbox() {
    std::error_code error;
    // A link to a folder elsewhere would have the game delete files that are not its own.
    const fs::file_status inbox = fs::symlink_status(inbox_, error);
    if (fs::is_symlink(inbox) && !std::exchange(isLinkNamed_, true))
        logWarning("The inbox {} is a link, not a folder of the profile, so it is not read", inbox_.string());
    // symlink_status does not follow a link, so this turns away a link as well as a missing
    // folder.
    if (!fs::is_directory(inbox)) return;

    for (const auto& file : listFiles(inbox_, ".json")) {
        // A file that changes while it waits keeps its older time in alreadyRead_, so the look
        // after its reading queues it once more.
        if (queued_.contains(file)) continue;
        const auto changedAt = fs::last_write_time(file, error);
        // Stores the new time and compares the old one in a single step. A path met for the first
        // time has a default time there, so it counts as changed.
        if (std::exchange(alreadyRead_[file], changedAt) == changedAt) continue;
        queue_.push_back(file);
        queued_.insert(file);
    }
}

void LocalPush::openSome() {
    std::vector<fs::path> files;
    std::vector<Notification> notifications;
    while (!queue_.empty() && files.size() < mostOpenedPerFrame) {
        const fs::path file = std::move(queue_.front());
        queue_.pop_front();
        queued_.erase(file);
        try {
            if (auto notification = readNotification(file)) {
                // Both lists grow together, since the handler's answer i is about files[i].
                notifications.push_back(std::move(*notification));
                files.push_back(file);
            } else {
                setAside(file);
            }
        } catch (const std::exception& error) {
            logWarning("The notification {} is refused. {}", file.string(), error.what());
        }
    }
    if (!queue_.empty()) gameTime().holdFullRate();
    if (files.empty()) return;

    const std::vector<bool> isDone = onOpened_(notifications);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // An answer list that is too short counts as not done for the rest. A file that is done
        // with but cannot be deleted keeps its entry, so it is not offered again in this run
        // unless it changes.
        std::error_code error;
        // One that is not done with is read again at the next look.
        if (!(i < isDone.size() && isDone[i]) || fs::remove(files[i], error)) alreadyRead_.erase(files[i]);
    }
}

void LocalPush::setAside(const fs::path& file) {
    const fs::path aside = inbox_ / refusedFolder / file.filename();
    std::error_code error;
    fs::create_directory(aside.parent_path(), error);
    // Rename sets the error afresh, so trouble in making the folder shows only through the move
    // itself.
    fs::rename(file, aside, error);
    if (error)
        logWarning(
            "The notification {} is refused unread: it holds more than {} bytes. It cannot be moved aside ({}), "
            "so it stays, and is passed over until it changes",
            file.string(), largestFile, error.message());
    else
        logWarning("The notification {} is refused unread: it holds more than {} bytes. It is moved to {}",
                   file.string(), largestFile, aside.string());
}

}  // namespace ember
