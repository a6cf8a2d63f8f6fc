/*
 * Works out where the program and the player's files live from the environment and `/proc`, and
 * creates the profile folder.
 */
#include "engine/storage/folders.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/storage/files.h"

namespace ember {

namespace fs = std::filesystem;

Folders::Folders(fs::path profileFolder, fs::path dataFolder)
    : profile(std::move(profileFolder)), data(std::move(dataFolder)) {
    makeFolder(profile);
}

fs::path programFolder() {
    return fs::canonical("/proc/self/exe").parent_path();
}

fs::path userDataFolder(std::string_view name) {
    // An empty variable counts as unset: with XDG_DATA_HOME="" and HOME="/home/player" the result
    // lies under "/home/player/.local/share".
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) return fs::path(dataHome) / name;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
    throw std::runtime_error("There is no place for the profile: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace ember
