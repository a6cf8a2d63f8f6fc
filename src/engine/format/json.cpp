/*
 * Wraps the JSON library so that parse failures surface as `std::invalid_argument` with the
 * document's name.
 */
#include "engine/format/json.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace ember {

Json parseJson(std::string_view text, std::string_view name) {
    // Values are copied and written recursively, so a hostile file could otherwise overflow the stack.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        constexpr int deepest = 64;
        // This is no `Json::exception`, so it passes the catch below with its message unchanged.
        if (depth > deepest) throw std::invalid_argument(fmt::format("{} is nested too deeply", name));
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw std::invalid_argument(fmt::format("{} is not well-formed JSON: {}", name, error.what()));
    }
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json jsonNumber(float value) {
    // Widening 0.1f directly would keep its binary error; reading its shortest text "0.1" as a
    // double gives the nearest double to 0.1.
    const std::string digits = fmt::format("{}", value);
    double number = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace ember
