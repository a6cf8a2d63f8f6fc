/*
 * Walks the cells in the order given and sets a bit for each that is not fully transparent.
 */
#include "tools/grid_packer.h"

#include <stdexcept>

namespace ember {

std::vector<std::uint8_t> packGrid(std::span<const std::uint8_t> alphas, std::size_t width, std::size_t height) {
    const std::size_t cells = width * height;
    if (alphas.size() < cells) throw std::out_of_range("The picture has fewer pixels than the grid has cells");

    // Rounds up to whole bytes before adding the last one: 10 cells take 2 + 1 bytes.
    std::vector<std::uint8_t> bytes((cells + 7) / 8 + 1);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        if (alphas[cell] != 0) bytes[cell / 8] |= 1u << (cell % 8);
    }
    return bytes;
}

}  // namespace ember
