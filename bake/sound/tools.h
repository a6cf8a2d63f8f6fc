#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "process.h"

namespace ember {

/// Runs a program with these words, without a shell, and gives what it wrote to standard output. Throws with what it
/// wrote to standard error when it fails, or when sox says that it clipped.
std::string run(const std::vector<std::string>& words);

/// sox's arguments for a file of the bake's working format: mono, 44.1 kHz, floating point, so that layers cannot clip
/// before they are mixed.
std::vector<std::string> workingFormat(const std::filesystem::path& file);

/// The length of a sound file in seconds.
float lengthOf(const std::filesystem::path& file);

/// Mixes the files into one, each starting at 0 and keeping its level against the others.
void mix(const std::vector<std::filesystem::path>& files, const std::filesystem::path& into);

/// Text of a number as sox reads it, whatever the locale.
std::string decimal(float value);

}  // namespace ember
