#include "level/engine_level.h"
#include "playtest/gunnery.h"
#include "playtest/planner.h"
#include "playtest/player.h"
#include "playtest/strategy.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// Enemies that have come this share of their road are a reason to spend whatever there is.
constexpr float alarmingDepth = 0.8f;
/// It saves up for what costs no more than this share of all that it has earned so far.
constexpr float patience = 0.2f;
/// Rather than save up, it takes what it can afford if that has this share of the value.
constexpr float nearlyAsGood = 0.9f;
constexpr float secondsBetweenPlans = 3;

class Expert : public Strategy {
public:
    explicit Expert(Player& player) : player_(player), survey_(player), lookout_(survey_), planner_(player, survey_) {}

    bool act() override {
        lookout_.watch(player_);
        return launchAStrike(player_, survey_) || spend() || giveOrders();
    }

private:
    bool spend() {
        const EngineLevel& level = player_.level();
        const bool hasFieldJustCleared = std::exchange(enemiesSeen_, level.LifeUnitEnemyCount) > 0 && enemiesSeen_ == 0;
        if (level.GamePlayTime < nextPlanAt_ && !hasFieldJustCleared) return false;

        const std::vector<Purchase> purchases = planner_.purchases(lookout_.expectations());
        const Purchase* choice = choose(purchases);
        const bool hasSpent = choice && buy(*choice);
        nextPlanAt_ = hasSpent || level.isFirstWave ? 0 : level.GamePlayTime + secondsBetweenPlans;
        return hasSpent || (level.isFirstWave && isBuilding());
    }

    bool buy(const Purchase& purchase) {
        return purchase.upgraded ? player_.upgrade(*purchase.upgraded)
                                 : player_.build(purchase.result.figures.kind, purchase.result.position);
    }

    /// Null while it is better to wait, for money or for a tower to be idle.
    const Purchase* choose(std::span<const Purchase> purchases) const {
        const bool isUrgent = player_.level().isFirstWave || std::ranges::any_of(player_.enemies(), isAlarming);
        const float savings = isUrgent ? 0 : patience * static_cast<float>(player_.level().MoneyTotal);
        float awaitedValue = 0;
        for (const Purchase& purchase : purchases) {
            if (purchase.value < nearlyAsGood * awaitedValue) break;
            const bool isAffordable = purchase.price <= player_.money();
            if (isAffordable && (!purchase.upgraded || canBeSpared(*purchase.upgraded))) return &purchase;
            if (!isUrgent && (isAffordable || static_cast<float>(purchase.price) <= savings))
                awaitedValue = std::max(awaitedValue, purchase.value);
        }
        return nullptr;
    }

    static bool isAlarming(const UnitEnemy* enemy) { return enemy->PositionPath > alarmingDepth; }

    /// A tower holds its fire while it is upgraded.
    bool canBeSpared(const Tower& tower) const {
        constexpr float briefSeconds = 3;
        if (tower.StatusHellFire == HELLFIRE_STATUS::FIRE) return false;
        return tower.GetTowerUpgradeTime(tower.UpgradeStage) < briefSeconds || player_.enemies().empty();
    }

    bool isBuilding() const { return std::ranges::count(player_.towers(), UnitStatus::Upgrade, &Tower::status) > 0; }

    bool giveOrders() {
        for (const Tower* tower : player_.towers()) {
            if (tower->UpgradeStage < 1 || tower->AutoHellFire) continue;
            player_.turnOnAutoHellFire(*tower);
            return tower->AutoHellFire;
        }
        return false;
    }

    Player& player_;
    Survey survey_;
    Lookout lookout_;
    Planner planner_;
    /// In seconds of play.
    float nextPlanAt_ = 0;
    int enemiesSeen_ = 0;
};

}  // namespace

std::unique_ptr<Strategy> makeExpert(Player& player) {
    return std::make_unique<Expert>(player);
}

}  // namespace ember
