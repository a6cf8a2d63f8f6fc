#pragma once

#include <memory>
#include <optional>

#include "engine/render/bitmap.h"

namespace ember {

/// Hands out rectangles of an area that never overlap. Each one taken splits what is left into two branches of a tree.
class SpPacker {
public:
    explicit SpPacker(PixelRect area) : area_(area) {}

    /// Nothing when there is no room. Large rectangles first pack best.
    std::optional<PixelRect> take(int width, int height);

private:
    PixelRect area_;
    std::unique_ptr<SpPacker> beside_, below_;
};

}  // namespace ember
