#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/overlay.h"
#include "engine/render/sprite_library.h"

namespace ember {

class Renderer;

/// The engine's drawing side: it holds the sprites and the overlay, and turns the world into a draw list.
class Compositor {
public:
    /// Runs the draw hooks, then lists the live renderers as the main camera sees them, then the overlay. Without a
    /// camera a unit of the world is a pixel. The list is good until the next call.
    const DrawList& compose(Vec2 screenSize);

private:
    struct Entry {
        int layer;
        int order;
        std::uint64_t serial;
        Renderer* renderer;

        auto operator<=>(const Entry&) const = default;
    };

    void sortLiveRenderers();

    SpriteLibrary sprites_;
    Overlay overlay_;
    DrawList list_;
    std::vector<Entry> sorted_;
};

}  // namespace ember
