#pragma once

#include <span>
#include <vector>

#include "playtest/defence.h"

namespace ember {

class Player;
class Tower;

/// A new tower, or the next stage of one that stands.
struct Purchase {
    Emplacement result;
    /// Null for a new tower.
    const Tower* upgraded = nullptr;
    int price = 0;
    /// The risk that it takes away, for each unit of money.
    float value = 0;
};

/// Finds what money is best spent on.
class Planner {
public:
    Planner(const Player& player, const Survey& survey);

    /// Every upgrade and each kind of tower at its best sites, the best value first.
    std::vector<Purchase> purchases(std::span<const Threat> threats) const;

private:
    /// Every site that a kind fits on.
    using Prospects = std::vector<Emplacement>;
    /// What it is worth to cover each point of each road.
    using Worth = std::vector<std::vector<float>>;

    Emplacement emplacementOf(const Tower& tower, int stage) const;
    Worth worthOfRoads(const Defence& defence, std::span<const Threat> threats) const;
    /// Frost is worth most where the most guns bear.
    static Worth underFire(Worth worth, std::span<const Emplacement> towers);
    /// Null when no site is left.
    static const Emplacement* bestSite(const Prospects& prospects, const Worth& worth,
                                       std::span<const Emplacement> towers);

    const Player& player_;
    const Survey& survey_;
    std::vector<Prospects> prospectsByKind_;
};

}  // namespace ember
