#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/current.h"

namespace ember {

/// Where the program's files are, apart from its resources.
struct Folders : Current<Folders> {
    /// Makes the profile folder when it is missing.
    Folders(std::filesystem::path profileFolder, std::filesystem::path dataFolder);

    /// The player's own files.
    const std::filesystem::path profile;
    /// What the designer's tools read and write: the assets folder, until a tool is pointed at another.
    std::filesystem::path data;
};

inline Folders& folders() {
    return Folders::current();
}

/// The folder that holds the running program.
std::filesystem::path programFolder();

/// `$XDG_DATA_HOME/name`, by default `~/.local/share/name`.
std::filesystem::path userDataFolder(std::string_view name);

}  // namespace ember
