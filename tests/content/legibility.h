#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace ember {

/// The text fits its rectangle, and has not had to shrink beyond reading to do so.
inline void expectLegible(Label& label) {
    constexpr float smallestSize = 14;
    const TextLayout& layout = label.layout();
    EXPECT_TRUE(layout.fits) << label.object().name << ": " << label.text;
    EXPECT_GE(layout.size, std::min(smallestSize, label.style.size)) << label.object().name << ": " << label.text;
}

/// The same for every label that is shown below `root`.
inline void expectLegible(const Object& root) {
    for (Label* label : root.findAllBelow<Label>())
        if (label->isLive()) expectLegible(*label);
}

}  // namespace ember
