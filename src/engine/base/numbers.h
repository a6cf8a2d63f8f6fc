#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Conversions and sums that are defined for every input, where the language's own are not.

namespace ember {

/// The smallest float above zero. Whatever is not above it counts as used up.
inline constexpr float floatEpsilon = std::numeric_limits<float>::denorm_min();

/// Cuts the fraction off. NaN gives 0; values out of range give the nearest int.
constexpr int truncateToInt(double value) {
    if (value != value) return 0;
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

template <std::floating_point T>
T roundHalfToEven(T value) {
    return std::nearbyint(value);
}

inline int floorToInt(double value) {
    return truncateToInt(std::floor(value));
}
inline int ceilToInt(double value) {
    return truncateToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int roundToInt(double value) {
    return truncateToInt(roundHalfToEven(value));
}

constexpr int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int wrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace ember
