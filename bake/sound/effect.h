#pragma once

#include <filesystem>

namespace ember {

/// Bakes the recipe NAME.txt into FOLDER/NAME.wav, or into NAME_1.wav to NAME_n.wav when it has variants. Every sound
/// peaks where its recipe says, at most at -1 dBFS; a one-shot fades in and out so that it does not click, and a loop
/// has no seam: what rings on past its end is folded onto its start.
void bakeEffect(const std::filesystem::path& recipe, const std::filesystem::path& folder);

}  // namespace ember
