#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// For source files only: it brings the whole JSON library with it.

namespace ember {

/// Its objects keep the order of their members.
using Json = nlohmann::ordered_json;

/// Throws, with `name` and the place, unless the text is well-formed.
Json parseJson(std::string_view text, std::string_view name = "The document");

/// On one line, without white space. Bytes that are not UTF-8 become replacement characters.
std::string writeJson(const Json& value);

/// A number that is written with the float's own few digits: 0.1, not 0.10000000149011612.
Json jsonNumber(float value);

}  // namespace ember
