#pragma once

#include <filesystem>

#include "engine/device/http.h"
#include "engine/device/system_info.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "engine/storage/store.h"

namespace ember {

/// The files, the network and the machine. A program makes this before its `Engine` and keeps it longer.
struct Platform {
    /// Throws, naming the file, when the profile cannot be used.
    Platform(const std::filesystem::path& assetsFolder, const std::filesystem::path& profileFolder,
             Store::Durability durability = Store::Durability::Synced)
        : folders(profileFolder, assetsFolder),
          resources(assetsFolder),
          store(profileFolder / "store.db", durability),
          system(profileFolder) {}

    Folders folders;
    Resources resources;
    Store store;
    SystemInfo system;
    NetworkHttp http;
};

}  // namespace ember
