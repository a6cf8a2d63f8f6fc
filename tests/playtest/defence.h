#pragma once

#include <span>
#include <vector>

#include "playtest/lookout.h"
#include "playtest/survey.h"
#include "playtest/tower_figures.h"

namespace ember {

/// A tower, built or only thought of, and the stretches of road in its range.
struct Emplacement {
    /// The places in a road's `points` from `begin` up to `end`.
    struct Stretch {
        std::size_t begin = 0, end = 0;
    };

    TowerFigures figures;
    Vec2 position{0};
    /// By road; none of a road that it cannot fire at.
    std::vector<std::vector<Stretch>> stretches;

    Emplacement(const TowerFigures& towerFigures, Vec2 site, const Survey& survey);
};

/// Weighs a set of towers against what is expected.
class Defence {
public:
    Defence(const Survey& survey, std::span<const Emplacement* const> towers);

    /// The health that the towers can take from that column before it gets through.
    float stoppingPower(const Threat& threat) const;
    /// Grows with the square of a threat's strength over the stopping power, so that the weakest point counts most.
    float risk(const Threat& threat) const;
    float risk(std::span<const Threat> threats) const;

private:
    const Survey& survey_;
    std::span<const Emplacement* const> towers_;
    /// By road: the seconds to each of its points at a speed of 1, frost included.
    std::vector<std::vector<float>> arrivals_;
};

}  // namespace ember
