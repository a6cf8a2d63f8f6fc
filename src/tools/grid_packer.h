#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ember {

/// Packs a picture's alpha values, bottom row first, into a build-grid mask: one bit a pixel, lowest bit first, set
/// wherever the alpha is not 0, and one zero byte behind them. Throws `std::out_of_range` when there are fewer than
/// `width` x `height` values.
std::vector<std::uint8_t> packGrid(std::span<const std::uint8_t> alphas, std::size_t width, std::size_t height);

}  // namespace ember
