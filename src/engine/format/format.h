#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writing values as text, the same way in every locale.

namespace ember {

/// The shortest text that reads back exactly: "2", "0.1", "1E-07".
std::string formatFloat(float value);

/// With that many decimals, halves rounded away from zero: "0.13" for 0.125 and 2.
std::string formatFixed(double value, int decimals);

/// "True" or "False".
std::string formatBool(bool value);

/// Fills a pattern such as "### ### ###" with the number's digits, from the right. A `#` without a digit writes
/// nothing, so that zero has no digit at all; other characters are copied; the first `#` takes all surplus digits.
std::string formatDigits(std::string_view pattern, std::int64_t value);

/// Form encoding: a space becomes "+", and reserved and non-ASCII bytes percent escapes.
std::string escapeUrl(std::string_view text);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// The text whole when it has at most `most` characters, or else its start and its end with "..." between them, as a
/// path too long to show is cut. Characters are code points, and a cut never splits one.
std::string cutInTheMiddle(std::string_view text, std::size_t most);

/// Breaks lines at spaces so that none has more than `width` characters; a word longer than that is cut in the middle.
/// The text's own line breaks stay.
std::string wrapLines(std::string_view text, std::size_t width);

}  // namespace ember
