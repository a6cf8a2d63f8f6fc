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

/// For hashes and seeds, whose sums may go round.
constexpr int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

/// For money, coins, lives, scores and every count that play or a file can raise: a sum beyond int's range stops at
/// its nearer end, so that a balance never turns negative by growing. A subtraction adds the negated amount, which a
/// 64-bit argument holds even for int's lowest value.
constexpr int saturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return a < 0 ? static_cast<int>(lowest) : static_cast<int>(highest);
    return static_cast<int>(sum < lowest ? lowest : sum > highest ? highest : sum);
}

}  // namespace ember
