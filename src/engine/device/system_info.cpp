/*
 * Collects the facts about the machine once, while SystemInfo is constructed, from small system
 * files, the kernel, SDL and the environment. A source that gives nothing leads to an empty text
 * or a default. Only the device identifier is also written, on the first start, and read back
 * later. Addresses pass the check in openAddress before they reach the replaceable opener.
 */
#include "engine/device/system_info.h"

#include <SDL_cpuinfo.h>
#include <SDL_error.h>
#include <SDL_misc.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/base/log.h"
#include "engine/format/format.h"
#include "engine/format/parse.h"
#include "engine/storage/files.h"
#include "engine/text/culture.h"

namespace ember {
namespace {

/// The rest of a file's first line that starts with `prefix`; empty when there is none.
std::string lineAfter(const std::filesystem::path& file, std::string_view prefix = {}) {
    // A file that cannot be opened yields no lines and so an empty result. The empty default
    // prefix matches the very first line, even a blank one.
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        if (line.starts_with(prefix)) return std::string(trimmed(std::string_view(line).substr(prefix.size())));
    return {};
}

std::string describeOperatingSystem() {
    utsname kernel{};
    uname(&kernel);
    const std::string distribution = replaceAll(lineAfter("/etc/os-release", "PRETTY_NAME="), "\"", "");
    return fmt::format("{} {} {}{}{}", kernel.sysname, kernel.release, distribution, distribution.empty() ? "" : " ",
                       kernel.machine);
}

std::string describeDevice() {
    const std::string model = lineAfter("/sys/devices/virtual/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

std::string keptDeviceId(const std::filesystem::path& file) {
    std::string id = lineAfter(file);
    if (!id.empty()) return id;

    std::random_device entropy;
    // Padding each word to 8 digits keeps the identifier at 32: a draw of 42 becomes 0000002a.
    for (int word = 0; word < 4; ++word) id += fmt::format("{:08x}", entropy());
    writeFile(file, id + '\n');
    return id;
}

/// "de-AT" from a setting such as "de_AT.UTF-8@euro".
std::string cultureFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one decides.
        if (!value || !*value) continue;
        const std::string_view setting = value;
        const std::string name(setting.substr(0, setting.find_first_of(".@")));
        // Ends the search instead of trying a weaker variable: LC_ALL=C beside LANG=de_DE gives
        // en-US.
        if (name == "C" || name == "POSIX") break;
        return replaceAll(name, "_", "-");
    }
    return "en-US";
}

void openOnDesktop(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) logWarning("Cannot open an address: {}", SDL_GetError());
}

}  // namespace

SystemInfo::SystemInfo(const std::filesystem::path& profileFolder)
    : productName(PRODUCT_NAME),
      version(PRODUCT_VERSION),
      operatingSystem(describeOperatingSystem()),
      deviceModel(describeDevice()),
      deviceId(keptDeviceId(profileFolder / "device-id")),
      systemMemoryMegabytes(SDL_GetSystemRAM()),
      cultureName(cultureFromEnvironment()),
      opener(openOnDesktop) {
    // Not in the list above, because language is declared before cultureName and would be
    // initialised from a string not yet constructed.
    language = languageNameOf(cultureName);
}

void openAddress(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:"))
        systemInfo().opener(address);
    else
        logWarning("\"{}\" is no web or mail address and was not opened", address);
}

}  // namespace ember
