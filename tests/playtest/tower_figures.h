#pragma once

#include <string_view>

#include "core/engine_define.h"
#include "engine/base/math.h"

namespace ember {

/// Enemies that march together.
struct Column {
    float count = 0;
    /// Of each, on average.
    float health = 0;
    float armor = 0;
    float speed = 0;
    /// From the first one's entering to the last one's.
    float seconds = 0;

    /// Enemies to a world unit of road, not counting the first.
    float density() const { return (count - 1) / (seconds * speed + 2); }
};

/// What a practised player knows of a kind of tower at one stage, with the permanent upgrades that have been bought.
struct TowerFigures {
    std::string_view kind;
    int stage = 0;
    int price = 0;
    float footprint = 0;
    float range = 0;
    float deadZone = 0;
    /// The share of their speed that it leaves to enemies in range.
    float chill = 1;

    /// A newly built tower of the level that is being played.
    explicit TowerFigures(std::string_view kind);
    TowerFigures atStage(int laterStage) const;

    bool reaches(Vec2 offset) const {
        const float distanceSquared = squaredLength(offset);
        return distanceSquared <= range * range && distanceSquared >= deadZone * deadZone;
    }
    bool canHit(PATH_TYPE road) const { return road != PATH_TYPE::AIR || hitsAircraft_; }
    /// A rough guess at the damage a second that it does to a column in its range, hell-fire included.
    float damageRate(const Column& column, PATH_TYPE road) const;

private:
    bool hitsAircraft_ = false;
    bool mustTurn_ = false;
    /// Of one shot or volley, and the seconds from one to the next.
    float power_ = 0;
    float cycle_ = 0;
    float armorForce_ = 0;
    /// Damage a second.
    float burning_ = 0;
    /// How far a blast or a fire spreads.
    float spread_ = 0;
    float shellSpeed_ = 0;
    float hellFireShare_ = 0;
};

}  // namespace ember
