#include "engine/format/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ember {

std::string formatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return replaceAll(fmt::format("{}", value), "e", "E");
}

std::string formatFixed(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    const double rounded = std::round(value * unit) / unit;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string formatBool(bool value) {
    return value ? "True" : "False";
}

std::string formatDigits(std::string_view pattern, std::int64_t value) {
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
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace ember
