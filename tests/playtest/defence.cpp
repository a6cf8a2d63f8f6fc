/*
 * Estimates how much health a set of towers can take from a column of enemies on a given road, and
 * turns the shortfall into a risk. Each emplacement reduces its range to stretches of point
 * indices per road, the constructor of the defence turns chill into arrival times per point, and
 * the damage estimate reads both by the same road index. The survey and the array of tower
 * pointers are not copied, so they must outlive the defence.
 */
#include "playtest/defence.h"

namespace ember {
namespace {

/// Frost does not catch every enemy all the time.
constexpr float frostReliability = 0.8f;

}  // namespace

Emplacement::Emplacement(const TowerFigures& towerFigures, Vec2 site, const Survey& survey)
    : figures(towerFigures), position(site) {
    for (const Survey::Road& road : survey.roads) {
        // Added before the test below, so that a road that cannot be hit still has an empty list
        // and indices match the survey's.
        std::vector<Stretch>& covered = stretches.emplace_back();
        if (!figures.canHit(road.type)) continue;
        for (std::size_t i = 0; i < road.points.size(); ++i) {
            if (!figures.reaches(road.points[i] - position)) continue;
            // A gap opens a new stretch: points 2, 3 and 6 in range give 2 to 4 and 6 to 7, ends
            // excluded.
            if (covered.empty() || covered.back().end != i) covered.push_back({i, i});
            ++covered.back().end;
        }
    }
}

Defence::Defence(const Survey& survey, std::span<const Emplacement* const> towers) : survey_(survey), towers_(towers) {
    for (std::size_t road = 0; road < survey.roads.size(); ++road) {
        std::vector<float> speeds(survey.roads[road].points.size(), 1.0f);
        // Chills do not add up: where several towers cover a point, the lowest factor counts.
        for (const Emplacement* tower : towers) {
            if (tower->figures.chill == 1) continue;
            for (const auto [begin, end] : tower->stretches[road])
                for (std::size_t i = begin; i < end; ++i) speeds[i] = std::min(speeds[i], tower->figures.chill);
        }
        // Starts with the 0 of the entrance and so has one entry more than the road has points,
        // which keeps a stretch's `end` a valid index. A chill of 0.5 makes a point take 1.8
        // seconds instead of 1.
        std::vector<float>& arrivals = arrivals_.emplace_back(1, 0.0f);
        for (const float speed : speeds) arrivals.push_back(arrivals.back() + lerp(1.0f, 1 / speed, frostReliability));
    }
}

float Defence::stoppingPower(const Threat& threat) const {
    const Column& column = threat.column;
    const std::vector<float>& arrivals = arrivals_[threat.road];
    float damage = 0;
    for (const Emplacement* tower : towers_) {
        // It fires from when the first enemy enters a stretch until the last one leaves it, or the first enters again.
        float eachInRange = 0, firing = 0, firingUntil = 0;
        for (const auto [begin, end] : tower->stretches[threat.road]) {
            const float enters = arrivals[begin] / column.speed;
            const float leaves = arrivals[end] / column.speed;
            eachInRange += leaves - enters;
            // Overlapping windows count once. With a column 4 seconds long, stretches crossed at 2
            // to 5 and 7 to 10 give 7 and then 5 seconds, since the first window lasts until 9.
            firing += leaves + column.seconds - std::max(enters, firingUntil);
            firingUntil = leaves + column.seconds;
        }
        if (eachInRange == 0) continue;
        const float rate = tower->figures.damageRate(column, survey_.roads[threat.road].type);
        // The cap keeps a long, thin column from counting in full: 4 enemies that each spend 3
        // seconds in range allow at most 6 seconds of fire.
        damage += rate * std::min(firing, std::sqrt(column.count) * eachInRange);
    }
    return damage;
}

float Defence::risk(const Threat& threat) const {
    const float strength = threat.column.count * threat.column.health;
    // The second term keeps an open road's risk finite.
    const float excess = strength / (stoppingPower(threat) + 0.2f * strength);
    // Without any stopping power the excess is 5, so a threat's risk is at most 25 times its
    // weight.
    return threat.weight * excess * excess;
}

float Defence::risk(std::span<const Threat> threats) const {
    float sum = 0;
    for (const Threat& threat : threats) sum += risk(threat);
    return sum;
}

}  // namespace ember
