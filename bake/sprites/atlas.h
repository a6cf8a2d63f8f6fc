#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace ember {

/// Packs the sprites that drawSheet() left in the `drawn` folders onto as few pages as it can. Below `baked` it writes
/// the pages to atlas/NAME/, each group's table to atlas/GROUP.json and the stand-alone pictures to pictures/GROUP/.
void packAtlas(const std::string& name, const std::filesystem::path& baked,
               std::span<const std::filesystem::path> drawn);

}  // namespace ember
