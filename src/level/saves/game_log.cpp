/*
 * Converts log records to and from single lines of JSON, and lists of such lines to and from the
 * text that is stored. Reading is the strict side: `fromLine` passes its numbers through `intFrom`
 * and `floatFrom`, which throw rather than round or overflow, so the caller can drop a bad line
 * whole.
 */
#include "level/saves/game_log.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/numbers.h"
#include "engine/format/json.h"
#include "engine/format/parse.h"

namespace ember {
namespace {

/// Takes any form of a whole number, such as 12.0 or 1.2e1.
int intFrom(const Json& value) {
    const auto number = value.get<double>();
    // 1.2e1 truncates to 12, equals itself and passes; 12.5 truncates to 12, differs and throws.
    if (truncateToInt(number) != number) throw std::out_of_range(value.dump() + " is not an integer");
    return truncateToInt(number);
}

float floatFrom(const Json& value) {
    // Read as a double first, so that a number such as 1e39, beyond the range of a float, can be
    // refused before it is narrowed.
    const auto number = value.get<double>();
    if (std::abs(number) > std::numeric_limits<float>::max()) throw std::out_of_range(value.dump() + " is too large");
    return static_cast<float>(number);
}

/// An array that is left out counts as empty.
Json arrayIn(const Json& record, const char* name) {
    return record.value(name, Json::array_t{});
}

}  // namespace

std::string GameLogBase::toLine() const {
    Json vectors = Json::array();
    for (const Vec2 vector : V) vectors.push_back({{"x", jsonNumber(vector.x)}, {"y", jsonNumber(vector.y)}});
    Json floats = Json::array();
    for (const float number : F) floats.push_back(jsonNumber(number));
    return writeJson({{"C", C}, {"S", S}, {"I", I}, {"V", vectors}, {"F", floats}});
}

GameLogBase GameLogBase::fromLine(std::string_view line) {
    const Json json = parseJson(line, "The line");
    GameLogBase record;
    // The tick is required and throws when absent, unlike the arrays. Within a vector, both `x`
    // and `y` are required.
    record.C = intFrom(json.at("C"));
    for (const Json& text : arrayIn(json, "S")) record.S.push_back(text.get<std::string>());
    for (const Json& number : arrayIn(json, "I")) record.I.push_back(intFrom(number));
    for (const Json& vector : arrayIn(json, "V"))
        record.V.emplace_back(floatFrom(vector.at("x")), floatFrom(vector.at("y")));
    for (const Json& number : arrayIn(json, "F")) record.F.push_back(floatFrom(number));
    return record;
}

std::string GameLogText::join(std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        if (!line.empty()) text.append(line).append("\r\n");
    return text;
}

std::vector<std::string> GameLogText::split(std::string_view text) {
    std::vector<std::string> lines;
    // Trimming takes off the CR that cutting at LF leaves: "a\r\nb\r\n" gives "a" and "b", and the
    // empty piece after the last LF is dropped. Text with bare LF endings reads the same.
    for (const std::string_view piece : ember::split(text, '\n'))
        if (!trimmed(piece).empty()) lines.emplace_back(trimmed(piece));
    return lines;
}

}  // namespace ember
