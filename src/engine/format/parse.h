#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reading values from text, the same way in every locale. A `parse` function gives nothing for a text that is not
// wholly such a value, or one out of range; its `to` twin throws, quoting the text.

namespace ember {

/// Digits with at most one decimal point and nothing else: "12.5", "12." and ".5", but not "-3", "1e3" or " 7".
std::optional<float> parsePlainDecimal(std::string_view text);

/// The usual syntax: a sign, a decimal point, an exponent, white space around, and commas that group thousands.
std::optional<float> parseFloat(std::string_view text);
float toFloat(std::string_view text);

/// Decimal digits, with a sign and white space around allowed.
std::optional<int> parseInt(std::string_view text);
int toInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::int64_t toInt64(std::string_view text);

/// "True" or "False" in any letter case, with white space around allowed.
std::optional<bool> parseBool(std::string_view text);
bool toBool(std::string_view text);

std::string_view trimmed(std::string_view text);

/// The parts between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace ember
