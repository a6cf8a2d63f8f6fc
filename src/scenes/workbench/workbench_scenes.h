#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ember {

/// Registers the designer's scenes, one for each tool and for each component that no scene of the game carries, and
/// answers their names. The packers pack `image`, or a sample when it is empty.
std::vector<std::string> registerWorkbenchScenes(const std::filesystem::path& image);

}  // namespace ember
