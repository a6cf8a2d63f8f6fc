#pragma once

#include <filesystem>
#include <string>

namespace ember {

/// Shows over every scene, for a while or until closed, that the player's progress is not being saved in that file,
/// and why.
void showNotSavingNotice(const std::filesystem::path& file, const std::string& reason);

}  // namespace ember
