/*
 * Has `mkdtemp` write a unique name into the pattern, and ignores failures on removal because a
 * destructor must not throw.
 */
#include "support/temp_folder.h"

#include <cstdlib>

namespace ember {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "emberline-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make the folder " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ember
