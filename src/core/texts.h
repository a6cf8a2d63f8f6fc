#pragma once

#include <string>
#include <string_view>

// What the player reads. These need the data manager to be Started.

namespace ember {

class Label;

/// The text of a key in the player's language, good until the language changes; see `DataManager::languageText`.
const std::string& localized(std::string_view key);

/// Switches the label's shadows on or off, as the player's options say.
void applyFontShadow(Label& label);

}  // namespace ember
