#pragma once

#include <optional>

// All that the data manager asks of a battle. Both are safe to call when there is none.

namespace ember {

struct BattleReport {
    int wave = 0;
    int money = 0;
    /// Real seconds since the level started, rounded to a whole number.
    float duration = 0;
};

std::optional<BattleReport> reportOnBattle();
void refreshShopCoins();

}  // namespace ember
