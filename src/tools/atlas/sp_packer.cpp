/*
 * Finds room by walking a tree of free areas: a leaf gives its upper left corner and splits, while
 * a split node only passes requests on, first to the right and then below.
 */
#include "tools/atlas/sp_packer.h"

namespace ember {

std::optional<PixelRect> SpPacker::take(int width, int height) {
    if (width > area_.width || height > area_.height) return std::nullopt;
    if (beside_) {
        const auto taken = beside_->take(width, height);
        return taken ? taken : below_->take(width, height);
    }

    // The cut runs so that the larger remainder stays in one piece.
    const int spareWidth = area_.width - width;
    const int spareHeight = area_.height - height;
    // Taking 30x80 from 100x100 spares 70 and 20, so the right part gets the full height, 70x100,
    // and 30x20 is left below.
    const bool cutsUpright = spareWidth > spareHeight;
    beside_ = std::make_unique<SpPacker>(
        PixelRect{area_.left + width, area_.top, spareWidth, cutsUpright ? area_.height : height});
    below_ = std::make_unique<SpPacker>(
        PixelRect{area_.left, area_.top + height, cutsUpright ? width : area_.width, spareHeight});
    return PixelRect{area_.left, area_.top, width, height};
}

}  // namespace ember
