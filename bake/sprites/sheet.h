#pragma once

#include <filesystem>

namespace ember {

/// What drawSheet() leaves beside the pictures: a JSON object from each sprite's name to its measures and its file.
inline constexpr const char* sheetIndexName = "index.json";

/// Draws every sprite of an SVG sheet into a file of its own in `folder`. assets/art/README.md describes sheets.
/// Throws, naming the sheet and the sprite, if the source is faulty.
void drawSheet(const std::filesystem::path& source, const std::filesystem::path& folder);

}  // namespace ember
