/*
 * Sends one analytics event that describes the device, built from the system information the
 * engine gives. The helpers cut short forms out of the long descriptions, and the event carries
 * both, so that reports can be grouped by the short ones.
 */
#include "core/data_manager.h"
#include "engine/device/system_info.h"
#include "services/analytics.h"

namespace ember {
namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// The text up to the first `mark`, unless that would leave nothing.
std::string_view before(std::string_view mark, std::string_view text) {
    // Without the mark, `find` gives `npos` and the whole text comes back.
    return text.starts_with(mark) ? text : text.substr(0, text.find(mark));
}

std::string_view systemName(std::string_view description) {
    // The order of this list decides, not the place in the text: the first name found anywhere in
    // the description wins.
    for (const std::string_view name : {"Android", "iPhone", "iOS", "Windows", "Mac OS X"})
        if (contains(description, name)) return name;
    return description;
}

std::string_view systemVersion(std::string_view description) {
    std::string_view version = description;
    if (contains(version, "Android")) version = version.substr(0, 12);
    // "Windows 11 (10.0.22000)" becomes "Windows 11"; in the same way "Mac OS X 10.15.7" becomes
    // "Mac OS X 10" below.
    if (contains(version, "Windows")) version = before(" (", version);
    if (contains(version, "Mac OS X")) version = before(".", version);
    return version;
}

}  // namespace

void DataManager::AnalyticsDeviceInfo() {
    const SystemInfo& system = systemInfo();
    if (system.operatingSystem.empty()) return;

    // The values are views into `system`, so a shortened one must be cut from a view: a temporary
    // string would be gone before the loop reads it.
    const std::pair<const char*, std::string_view> facts[] = {
        {"OS", systemName(system.operatingSystem)},
        {"OS Version", systemVersion(system.operatingSystem)},
        {"Product Version", system.version},
        {"Device Model", before(" ", system.deviceModel)},
        {"Graphics Device Version", std::string_view(system.graphics.version).substr(0, 13)},
        {"Device Model Full", system.deviceModel},
        {"Graphics Device Name", system.graphics.name},
        {"Graphics Device Vendor", system.graphics.vendor},
        {"Graphics Device Version Full", system.graphics.version},
        {"Operating System", system.operatingSystem},
    };
    AnalyticsParameters parameters;
    for (const auto& [name, value] : facts)
        if (!value.empty()) parameters.push_back({name, std::string(value)});
    analytics().customEvent("_SystemInfo", parameters);
}

}  // namespace ember
