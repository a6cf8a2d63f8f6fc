#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Enumerations by the names of their members. One that counts from 0 takes part by having, in its own namespace:
//
//     constexpr auto memberNames(Side) { return std::array{"left", "right"}; }

namespace ember {

template <class Enum>
constexpr const char* enumName(Enum value) {
    return memberNames(value).at(static_cast<std::size_t>(value));
}

/// The member of exactly that name.
template <class Enum>
constexpr std::optional<Enum> parseEnum(std::string_view name) {
    constexpr auto names = memberNames(Enum{});
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<Enum>(i);
    return std::nullopt;
}

/// The same, for a name that must be a member's; the error quotes it.
template <class Enum>
Enum toEnum(std::string_view name) {
    if (const auto value = parseEnum<Enum>(name)) return *value;

    std::string message = std::string("\"").append(name).append("\" is none of");
    for (const char* member : memberNames(Enum{})) message.append(" ").append(member);
    throw std::invalid_argument(message);
}

}  // namespace ember
