/*
 * Reads numbers, booleans and lists from text. Numbers go through `std::from_chars`, which knows
 * no locale; what it would refuse, such as a plus sign or grouping commas, is removed beforehand.
 * `readWhole` then insists that nothing is left over. The throwing functions call their optional
 * twins and hand the result to `required`.
 */
#include "engine/format/parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ember {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

template <class T>
std::optional<T> readWhole(std::string_view text) {
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    // `from_chars` stops at the first character it cannot use: "12abc" reads as 12 but leaves
    // `stop` short of the end. Empty text and overflow come back as errors.
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// Without the white space and the plus sign, which `from_chars` does not take.
std::string_view bareNumber(std::string_view text) {
    text = trimmed(text);
    // "+-5" keeps its plus, so that it is refused instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

/// Drops the commas that follow a digit of the whole part.
std::string withoutGrouping(std::string_view number) {
    std::string plain;
    const std::size_t wholeEnd = number.find_first_of(".eE");
    for (std::size_t i = 0; i < number.size(); ++i) {
        // "1,234.5" becomes "1234.5". The commas in ",5" and "1.2,3" stay, and make `readWhole`
        // fail.
        const bool groups = number[i] == ',' && i < wholeEnd && !plain.empty() && isDigit(plain.back());
        if (!groups) plain += number[i];
    }
    return plain;
}

// Only `text` is folded, and only its ASCII letters, so `lowerCase` must be in lower case already.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, {}, [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
}

template <class T>
T required(std::optional<T> value, std::string_view text, std::string_view what) {
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, what));
    return *value;
}

}  // namespace

std::optional<float> parsePlainDecimal(std::string_view text) {
    // `from_chars` would also take a minus sign, an exponent or "inf". Empty text passes this test
    // but fails in `readWhole`.
    if (!std::ranges::all_of(text, [](char c) { return isDigit(c) || c == '.'; })) return std::nullopt;
    return readWhole<float>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const std::string number = withoutGrouping(bareNumber(text));
    // `from_chars` reads "inf" and "nan" as values; they are refused here.
    if (const auto value = readWhole<float>(number)) return std::isfinite(*value) ? value : std::nullopt;

    // A number too small for a float is out of range to `from_chars`, but is as good as zero.
    const auto wide = readWhole<double>(number);
    // "1e-50" fits a double and becomes 0. "1e39" is also out of a float's range, but is not below
    // 1 and gives nothing.
    if (wide && std::abs(*wide) < 1) return static_cast<float>(*wide);
    return std::nullopt;
}

float toFloat(std::string_view text) {
    return required(parseFloat(text), text, "a number");
}

std::optional<int> parseInt(std::string_view text) {
    return readWhole<int>(bareNumber(text));
}

int toInt(std::string_view text) {
    return required(parseInt(text), text, "an integer");
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return readWhole<std::int64_t>(bareNumber(text));
}

std::int64_t toInt64(std::string_view text) {
    return required(parseInt64(text), text, "an integer");
}

std::optional<bool> parseBool(std::string_view text) {
    if (equalsIgnoringCase(trimmed(text), "true")) return true;
    if (equalsIgnoringCase(trimmed(text), "false")) return false;
    return std::nullopt;
}

bool toBool(std::string_view text) {
    return required(parseBool(text), text, "True or False");
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    // For nothing but white space, `npos` + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    // What follows the last separator is a part too, so the result has at least one: "a,,b" gives
    // "a", "" and "b".
    parts.push_back(text);
    return parts;
}

}  // namespace ember
