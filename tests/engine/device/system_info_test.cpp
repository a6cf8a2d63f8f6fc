#include <gmock/gmock.h>

#include "engine/device/system_info.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

TEST(SystemInfo, TheIdentifierBelongsToTheInstallation) {
    const TempFolder one, other;
    const std::string id = SystemInfo(one.path()).deviceId;
    EXPECT_EQ(SystemInfo(one.path()).deviceId, id);
    EXPECT_NE(SystemInfo(other.path()).deviceId, id);
}

TEST(SystemInfo, OnlyWebAndMailAddressesAreOpened) {
    const TempFolder profile;
    SystemInfo system(profile.path());
    std::vector<std::string> opened;
    system.opener = [&](const std::string& address) { opened.push_back(address); };

    for (const char* address : {"https://example.org/a", "file:///bin/sh", "--help", "mailto:a@example.org", ""})
        openAddress(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a", "mailto:a@example.org"));
}

}  // namespace
}  // namespace ember
