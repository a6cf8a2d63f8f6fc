#pragma once

#include <string>
#include <vector>

#include "core/engine_define.h"
#include "engine/base/math.h"

namespace ember {

class Player;

/// What a look at the map tells before the first wave.
struct Survey {
    struct Road {
        std::string name;
        PATH_TYPE type{};
        /// Its middle lane, at every world unit of its length.
        std::vector<Vec2> points;
    };

    std::vector<Road> roads;
    /// Places in view, a world unit apart, where the smallest tower can stand on the empty map.
    std::vector<Vec2> sites;

    explicit Survey(const Player& player);

    std::size_t indexOf(const std::string& road) const;
};

}  // namespace ember
