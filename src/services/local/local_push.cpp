#include "services/local/local_push.h"

#include "engine/device/system_info.h"
#include "engine/format/json.h"
#include "engine/format/md5.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

std::string asText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : writeJson(value);
}

Notification readNotification(const fs::path& file) {
    const Json content = parseJson(readFile(file), "It");
    const Json& id = content.at("id");
    const Json data = content.value("data", Json());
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

private:
    Routine watch() {
        for (;;) {
            co_await realSeconds(lookInterval);
            guarded([this] { client_.emptyInbox(); });
        }
    }

    LocalPush& client_;
};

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

void LocalPush::emptyInbox() {
    std::error_code error;
    if (!fs::is_directory(inbox_, error)) return;

    for (const auto& file : listFiles(inbox_, ".json")) {
        const auto changedAt = fs::last_write_time(file, error);
        if (std::exchange(alreadyRead_[file], changedAt) != changedAt) open(file);
    }
}

void LocalPush::open(const fs::path& file) {
    Notification notification;
    try {
        notification = readNotification(file);
    } catch (const std::exception& error) {
        return logWarning("The notification {} is refused. {}", file.string(), error.what());
    }

    onOpened_(notification);
    std::error_code error;
    if (fs::remove(file, error)) alreadyRead_.erase(file);
}

}  // namespace ember
