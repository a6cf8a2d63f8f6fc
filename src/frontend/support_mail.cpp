/*
 * Composes letters as mailto addresses and writes the device report that can serve as their body.
 * The report is plain text, and SendEmail does the escaping, so callers must not escape it
 * beforehand.
 */
#include "frontend/support_mail.h"

#include <fmt/core.h>

#include "engine/device/system_info.h"
#include "engine/format/format.h"
#include "services/push.h"

namespace ember {
namespace {

std::string pushUserId() {
    // An exception from the push service becomes an empty id, and deviceReport then leaves out the
    // UserID line.
    try {
        return push().userId();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string SupportMail::MyEscapeURL(std::string_view text) {
    // The replacement has to follow the escaping; done first, the percent sign of "%20" would
    // itself be escaped.
    return replaceAll(escapeUrl(text), "+", "%20");
}

void SupportMail::SendEmail(std::string_view address, std::string_view subject, std::string_view body) {
    openAddress(fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string SupportMail::deviceReport(int coins, std::string_view afterUserId) {
    const SystemInfo& system = systemInfo();
    std::string report = "\r\n\r\n";
    // The break comes before each line, so the report ends without one.
    const auto addLine = [&](std::string_view name, const auto& value) {
        report += fmt::format("\r\n{}{}", name, value);
    };

    addLine("Application: ", system.productName + " Version " + system.version);
    addLine("Operating system: ", system.operatingSystem);
    addLine("Device model: ", system.deviceModel);
    addLine("Graphics device name: ", system.graphics.name);
    addLine("Graphics device vendor: ", system.graphics.vendor);
    addLine("Graphics device version: ", system.graphics.version);
    addLine("System Memory Size = ", system.systemMemoryMegabytes);
    addLine("Graphics Memory Size = ", system.graphics.memoryMegabytes);
    addLine("Value: ", coins);
    addLine("DeviceID: ", system.deviceId);
    if (const std::string userId = pushUserId(); !userId.empty())
        addLine("UserID: ", userId + std::string(afterUserId));
    return report;
}

}  // namespace ember
