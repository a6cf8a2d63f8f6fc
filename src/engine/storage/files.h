#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files, as bytes. Every failure is an exception that names the file.

namespace ember {

std::string readFile(const std::filesystem::path& path);
/// The whole file, or nothing when it holds more than `mostBytes`: no more than one byte beyond them is read.
std::optional<std::string> readFileOfAtMost(const std::filesystem::path& path, std::size_t mostBytes);

/// Replaces the file in one step: after a crash it holds the old or the new bytes. Its folder must exist. A draft that
/// a crash left beside it goes with the next write.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// Leaves the file as it was when there is no room for all the bytes.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Makes the folder, and those above it, where they are missing.
void makeFolder(const std::filesystem::path& path);

/// The files directly in a folder that have an extension such as ".xml", sorted by name.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view extension);

}  // namespace ember
