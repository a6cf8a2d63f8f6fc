#pragma once

#include <filesystem>

namespace ember {

/// Speaks every line of a language's announcer file with espeak-ng and passes it through the field radio that
/// `radio` describes: a narrow band, some saturation, a little static, and the squelch of the key at both ends.
/// Writes FOLDER/NAME.wav for each line.
void bakeVoices(const std::filesystem::path& lines, const std::filesystem::path& radio,
                const std::filesystem::path& folder);

}  // namespace ember
