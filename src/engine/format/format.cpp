/*
 * Turns numbers into text and reshapes strings with free functions that share no state. fmt writes
 * the digits, and the code around it settles the names of infinities, the rounding of halves and
 * the sign of zero. Cutting and wrapping measure UTF-8 text in code points, by counting only the
 * bytes that begin a character.
 */
#include "engine/format/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ember {

std::string formatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The value is finite here, so the exponent's letter is the only "e" there can be.
    return replaceAll(fmt::format("{}", value), "e", "E");
}

std::string formatFixed(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    // fmt alone would write 0.125 as "0.12", since it rounds exact halves to even. Scaling gives
    // 12.5, which `std::round` takes to 13.
    const double rounded = std::round(value * unit) / unit;
    // -0.001 with 2 decimals rounds to negative zero, which would be written as "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string formatBool(bool value) {
    return value ? "True" : "False";
}

// Builds the text backwards and reverses it at the end. With "### ###", 1234 gives "432 1" and so
// "1 234", while 1234567 gives "1234 567".
std::string formatDigits(std::string_view pattern, std::int64_t value) {
    // The sign is cut from the text, since negating the smallest value would overflow.
    std::string digits = value == 0 ? "" : std::to_string(value).substr(value < 0 ? 1 : 0);
    const std::size_t firstPlace = pattern.find('#');

    std::string text;
    for (std::size_t i = pattern.size(); i-- > 0;) {
        if (pattern[i] != '#') {
            text += pattern[i];
        } else if (i == firstPlace) {
            text.append(digits.rbegin(), digits.rend());
        } else if (!digits.empty()) {
            text += digits.back();
            digits.pop_back();
        }
    }
    if (value < 0) text += '-';
    std::ranges::reverse(text);
    return text;
}

std::string escapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isUnreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                  c == '-' || c == '_' || c == '.' || c == '~';
        if (isUnreserved)
            escaped += c;
        else if (c == ' ')
            escaped += '+';
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search goes on behind the replacement. Otherwise a `to` that contains `from` would be
    // replaced again without end.
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return !isContinuationByte(c); }));
}

/// The byte at which the character of that number begins, or the end.
std::size_t byteOfCharacter(std::string_view text, std::size_t character) {
    std::size_t at = 0;
    for (; at < text.size(); ++at)
        if (!isContinuationByte(text[at]) && character-- == 0) break;
    return at;
}

}  // namespace

std::string cutInTheMiddle(std::string_view text, std::size_t most) {
    const std::size_t count = characterCount(text);
    if (count <= most) return std::string(text);
    // Three dots rather than an ellipsis, which the fonts of a plain message box may lack. The end of a path tells
    // more than its start.
    const std::size_t kept = most > 3 ? most - 3 : 0;
    // Two fifths stay in front: 20 characters cut to 13 keep 10, the first 4 and the last 6.
    const std::size_t head = kept * 2 / 5;
    return fmt::format("{}...{}", text.substr(0, byteOfCharacter(text, head)),
                       text.substr(byteOfCharacter(text, count - (kept - head))));
}

std::string wrapLines(std::string_view text, std::size_t width) {
    std::string wrapped;
    // With `<=`, a line break at the very end still yields its empty last line.
    for (std::size_t line = 0; line <= text.size();) {
        const std::size_t lineEnd = std::min(text.find('\n', line), text.size());
        if (line > 0) wrapped += '\n';
        std::size_t length = 0;
        for (std::size_t start = line; start < lineEnd;) {
            const std::size_t end = std::min(text.find(' ', start), lineEnd);
            const std::string word = cutInTheMiddle(text.substr(start, end - start), width);
            start = end + 1;
            // Spaces in a row give empty words, so they shrink to one and leading ones vanish.
            if (word.empty()) continue;
            const std::size_t wordLength = characterCount(word);
            if (length > 0) {
                // The 1 is the space: "hello world" needs 5 + 1 + 5 = 11, so at width 10 "world"
                // starts a new line.
                const bool fits = length + 1 + wordLength <= width;
                wrapped += fits ? ' ' : '\n';
                length = fits ? length + 1 : 0;
            }
            wrapped += word;
            length += wordLength;
        }
        line = lineEnd + 1;
    }
    return wrapped;
}

}  // namespace ember
