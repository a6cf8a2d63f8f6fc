#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/game_time.h"

namespace ember {

/// Where and when things have lately exploded, so that explosions do not pile up on one spot. A record is x, y and the
/// game time; whoever adds one removes it again.
class ExplosionRecords {
public:
    bool hasNear(Vec2 point, float maxDistance, float maxAge) const {
        const float now = gameTime().now();
        return std::ranges::any_of(records_, [&](Vec3 record) {
            return now - record.z < maxAge && distance(Vec2(record), point) < maxDistance;
        });
    }

    Vec3 add(Vec2 point) { return records_.emplace_back(point, gameTime().now()); }

    void remove(Vec3 record) {
        if (const auto found = std::ranges::find(records_, record); found != records_.end()) records_.erase(found);
    }

    std::size_t size() const { return records_.size(); }

private:
    std::vector<Vec3> records_;
};

}  // namespace ember
