/*
 * Checks what SystemInfo reports about the installation and its user: a device identifier tied to
 * the profile folder, the culture and language taken from the locale variables, and which
 * addresses reach the opener. Temporary folders stand in for profiles, and the process environment
 * is changed for one case at a time and then put back.
 */
#include <gmock/gmock.h>

#include "engine/device/system_info.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

TEST(SystemInfo, TheIdentifierBelongsToTheInstallation) {
    const TempFolder one, other;
    const std::string id = SystemInfo(one.path()).deviceId;
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    // A second object on the same folder must find the identifier that the first one left there.
    EXPECT_EQ(SystemInfo(one.path()).deviceId, id);
    EXPECT_NE(SystemInfo(other.path()).deviceId, id);
}

/// Sets the locale variables of the environment while it lives.
class LocaleVariables {
public:
    // Null unsets a variable, which differs from setting it to an empty text. The old value is
    // copied before the change, because setenv may invalidate the pointer that getenv gave.
    LocaleVariables(const char* all, const char* messages, const char* lang) {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const char* old = std::getenv(names_[i]);
            if (old) saved_[i] = old;
            set(names_[i], std::array{all, messages, lang}[i]);
        }
    }
    LocaleVariables(const LocaleVariables&) = delete;
    ~LocaleVariables() {
        // A variable that was not set before is removed again rather than left empty.
        for (std::size_t i = 0; i < names_.size(); ++i) set(names_[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }

private:
    static void set(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

    std::array<const char*, 3> names_{"LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 3> saved_;
};

TEST(SystemInfo, TheCultureAndLanguageComeFromTheEnvironment) {
    const TempFolder profile;
    const struct {
        const char *all, *messages, *lang, *culture, *language;
    } cases[] = {
        {nullptr, nullptr, "de_AT.UTF-8@euro", "de-AT", "German"},
        {"", "ru_RU.UTF-8", "de_AT.UTF-8", "ru-RU", "Russian"},
        {"fa_IR", "ru_RU", nullptr, "fa-IR", "Farsi"},
        {"C", nullptr, "de_AT.UTF-8", "en-US", "English"},
        {nullptr, nullptr, nullptr, "en-US", "English"},
    };
    // LC_ALL comes before LC_MESSAGES, and that before LANG. An empty LC_ALL is passed over, but
    // "C" settles the matter: it gives en-US even with LANG at de_AT.
    for (const auto& expected : cases) {
        const LocaleVariables variables(expected.all, expected.messages, expected.lang);
        const SystemInfo system(profile.path());
        EXPECT_EQ(system.cultureName, expected.culture);
        EXPECT_EQ(system.language, expected.language);
    }
}

TEST(SystemInfo, OnlyWebAndMailAddressesAreOpened) {
    const TempFolder profile;
    SystemInfo system(profile.path());
    std::vector<std::string> opened;
    // Replaces the real opener, so the test records addresses instead of starting a browser.
    system.opener = [&](const std::string& address) { opened.push_back(address); };

    for (const char* address : {"https://example.org/a", "file:///bin/sh", "--help", "mailto:a@example.org", ""})
        openAddress(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a", "mailto:a@example.org"));
}

}  // namespace
}  // namespace ember
