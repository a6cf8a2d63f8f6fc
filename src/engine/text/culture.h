#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/format/date_time.h"

// What depends on the player's language and country. A culture is named like "de-DE" (the device's own is
// `systemInfo().cultureName`); a name that no culture has stands for the invariant culture. Digits are always 0 to 9.

namespace ember {

/// 7 March 2024 is "3/7/2024" in "en-US" and "03/07/2024" in the invariant culture.
std::string shortDate(DateTime time, std::string_view cultureName);
/// "3:04 PM" in "en-US" and "15:04" in the invariant culture.
std::string shortTime(DateTime time, std::string_view cultureName);
/// `formatFixed` with the culture's decimal separator.
std::string formatFixed(double value, int decimals, std::string_view cultureName);

/// "German" for "de-AT".
std::string languageNameOf(std::string_view cultureName);
/// The two-letter code of the language with that English name: "de" for "German".
std::optional<std::string> languageCodeOf(std::string_view englishName);

/// For UTF-8 text in any script.
std::string toLowerCase(std::string_view text);
std::string toUpperCase(std::string_view text);

}  // namespace ember
