#include "playtest/planner.h"

#include <numeric>

#include "core/managers.h"
#include "playtest/player.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// The pointer's place is not exact to the last digit, so towers that only just fit would be refused.
constexpr float clearance = 0.02f;

/// The stage that a tower has, or is about to have.
int comingStageOf(const Tower& tower) {
    return tower.UpgradeStage + (tower.status == UnitStatus::Upgrade ? 1 : 0);
}

}  // namespace

Planner::Planner(const Player& player, const Survey& survey) : player_(player), survey_(survey) {
    for (const std::string_view kind : player.towerKinds()) {
        const TowerFigures figures(kind);
        Prospects& prospects = prospectsByKind_.emplace_back();
        for (const Vec2 site : survey.sites) {
            const auto fits = [&](float offset) {
                const float footprint = figures.footprint + clearance;
                return Managers::engineTower->canStand(site + offset, footprint) &&
                       !Managers::engineTower->isUnderBar(site + offset, footprint);
            };
            if (fits(clearance) && fits(-clearance)) prospects.emplace_back(figures, site, survey);
        }
    }
}

std::vector<Purchase> Planner::purchases(std::span<const Threat> threats) const {
    const std::vector<Tower*> towers = player_.towers();
    std::vector<Emplacement> standing;
    standing.reserve(towers.size());
    for (const Tower* tower : towers) standing.push_back(emplacementOf(*tower, comingStageOf(*tower)));
    std::vector<const Emplacement*> present;
    present.reserve(standing.size());
    for (const Emplacement& tower : standing) present.push_back(&tower);
    const Defence defence(survey_, present);
    const float risk = defence.risk(threats);

    std::vector<Purchase> found;
    const auto consider = [&](Purchase purchase, std::size_t place) {
        std::vector<const Emplacement*> changed = present;
        changed.resize(std::max(changed.size(), place + 1));
        changed[place] = &purchase.result;
        purchase.value = (risk - Defence(survey_, changed).risk(threats)) / static_cast<float>(purchase.price);
        if (purchase.value > 0) found.push_back(std::move(purchase));
    };

    for (std::size_t i = 0; i < towers.size(); ++i) {
        const Tower& tower = *towers[i];
        if (tower.status == UnitStatus::Working && !tower.isAtLastStage())
            consider({emplacementOf(tower, tower.UpgradeStage + 1), &tower, tower.GetPriceUpgrade()}, i);
    }
    const Worth worth = worthOfRoads(defence, threats);
    for (const Prospects& prospects : prospectsByKind_) {
        const bool isFrost = !prospects.empty() && prospects.front().figures.chill < 1;
        if (const Emplacement* site = bestSite(prospects, isFrost ? underFire(worth, standing) : worth, standing))
            consider({*site, nullptr, site->figures.price}, towers.size());
    }
    std::ranges::stable_sort(found, std::greater{}, &Purchase::value);
    return found;
}

Emplacement Planner::emplacementOf(const Tower& tower, int stage) const {
    const auto& kinds = player_.towerKinds();
    const Prospects& ofItsKind = prospectsByKind_[std::ranges::find(kinds, tower.UnitName) - kinds.begin()];
    return {ofItsKind.front().figures.atStage(stage), tower.VirtualPosition, survey_};
}

Planner::Worth Planner::worthOfRoads(const Defence& defence, std::span<const Threat> threats) const {
    std::vector<float> byRoad(survey_.roads.size());
    for (const Threat& threat : threats) {
        const float strength = threat.column.count * threat.column.health;
        byRoad[threat.road] += defence.risk(threat) / (defence.stoppingPower(threat) + strength) / threat.column.speed;
    }
    Worth worth;
    for (std::size_t road = 0; road < byRoad.size(); ++road)
        worth.emplace_back(survey_.roads[road].points.size(), byRoad[road]);
    return worth;
}

Planner::Worth Planner::underFire(Worth worth, std::span<const Emplacement> towers) {
    for (std::size_t road = 0; road < worth.size(); ++road) {
        std::vector<float> guns(worth[road].size()), frost(worth[road].size());
        for (const Emplacement& tower : towers) {
            const TowerFigures& figures = tower.figures;
            for (const auto [begin, end] : tower.stretches[road])
                for (std::size_t i = begin; i < end; ++i)
                    (figures.chill < 1 ? frost : guns)[i] += static_cast<float>(figures.price << figures.stage);
        }
        for (std::size_t i = 0; i < guns.size(); ++i) worth[road][i] *= frost[i] > 0 ? 0 : guns[i];
    }
    return worth;
}

const Emplacement* Planner::bestSite(const Prospects& prospects, const Worth& worth,
                                     std::span<const Emplacement> towers) {
    const Emplacement* best = nullptr;
    float bestWorth = 0;
    for (const Emplacement& site : prospects) {
        float covered = 0;
        for (std::size_t road = 0; road < worth.size(); ++road)
            for (const auto [begin, end] : site.stretches[road])
                covered = std::accumulate(worth[road].begin() + begin, worth[road].begin() + end, covered);

        const auto overlaps = [&](const Emplacement& other) {
            return distance(site.position, other.position) <
                   site.figures.footprint + other.figures.footprint + clearance;
        };
        if (covered <= bestWorth || std::ranges::any_of(towers, overlaps)) continue;
        best = &site;
        bestWorth = covered;
    }
    return best;
}

}  // namespace ember
