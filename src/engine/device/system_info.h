#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/current.h"

namespace ember {

/// What the program knows of itself and of the machine it runs on. A test may overwrite any of it.
struct SystemInfo : Current<SystemInfo> {
    /// Asks the operating system. The device's identifier is kept in the profile folder.
    explicit SystemInfo(const std::filesystem::path& profileFolder);

    std::string productName;
    std::string version;

    std::string operatingSystem;
    std::string deviceModel;
    /// Drawn at random for each installation: it says nothing about the machine.
    std::string deviceId;
    int systemMemoryMegabytes = 0;

    /// The player's language by its English name, such as "German", and their culture, such as "de-AT".
    std::string language;
    std::string cultureName;

    /// Filled in by whoever opens the window; empty without one.
    struct Graphics {
        std::string name;
        std::string vendor;
        std::string version;
        int memoryMegabytes = 0;
    } graphics;
    /// Whether the device can feel itself shaken; also set by whoever opens the window.
    bool hasAccelerometer = false;

    /// Hands an address to the desktop's browser or mail program; no shell sees it.
    std::function<void(const std::string& address)> opener;
};

inline SystemInfo& systemInfo() {
    return SystemInfo::current();
}

/// Opens an http, https or mailto address. Any other kind is refused with a warning in the log.
void openAddress(const std::string& address);

}  // namespace ember
