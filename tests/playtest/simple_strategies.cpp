#include <ranges>

#include "core/managers.h"
#include "engine/scene/random.h"
#include "playtest/player.h"
#include "playtest/strategy.h"
#include "playtest/survey.h"
#include "playtest/tower_figures.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

class Idle : public Strategy {
public:
    bool act() override { return false; }
};

class Novice : public Strategy {
public:
    Novice(Player& player, int seed) : player_(player), random_(seed) {
        const Survey survey(player);
        std::ranges::copy_if(survey.sites, std::back_inserter(sites_),
                             [&](Vec2 site) { return isBesideARoad(site, survey); });
        for (const std::string_view kind : player.towerKinds() | std::views::take(cheapKinds))
            kinds_.emplace_back(kind);
    }

    bool act() override {
        if (sites_.empty()) return false;
        // It does not save up, so that it never waits for one kind while money for another lies idle.
        std::vector<const TowerFigures*> affordable;
        for (const TowerFigures& kind : kinds_)
            if (kind.price <= player_.money()) affordable.push_back(&kind);
        if (affordable.empty()) return false;

        const TowerFigures& wanted = *random_.pick(affordable);
        const Vec2 site = random_.pick(sites_);
        std::erase(sites_, site);
        if (Managers::engineTower->canStand(site, wanted.footprint) &&
            !Managers::engineTower->isUnderBar(site, wanted.footprint))
            player_.build(wanted.kind, site);
        return true;
    }

private:
    static constexpr int cheapKinds = 3;
    static constexpr float farthestFromRoad = 5;

    static bool isBesideARoad(Vec2 site, const Survey& survey) {
        const auto isNear = [&](Vec2 point) { return distance(point, site) < farthestFromRoad; };
        return std::ranges::any_of(survey.roads, [&](const Survey::Road& road) {
            return road.type != PATH_TYPE::AIR && std::ranges::any_of(road.points, isNear);
        });
    }

    Player& player_;
    Random random_;
    std::vector<Vec2> sites_;
    std::vector<TowerFigures> kinds_;
};

}  // namespace

std::unique_ptr<Strategy> makeIdle() {
    return std::make_unique<Idle>();
}

std::unique_ptr<Strategy> makeNovice(Player& player, int seed) {
    return std::make_unique<Novice>(player, seed);
}

}  // namespace ember
