#pragma once

#include <cstdint>
#include <string_view>

namespace ember {

/// A hash of a text that is the same in every run and on every machine (32-bit FNV-1a), fit for deriving seeds.
constexpr int textHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return static_cast<int>(hash);
}

}  // namespace ember
