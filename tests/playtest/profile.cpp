#include "playtest/profile.h"

#include "frontend/engine_upgrade.h"
#include "support/test_game.h"
#include "towers/engine_tower.h"

namespace ember {
namespace {

/// What the stars go to once the towers have everything.
constexpr std::array favouriteStrikes{"STRIKE_BOMBER", "STRIKE_MINE", "STRIKE_NAPALM"};

void buyWhileStarsLast(TestGame& game, std::string_view kind) {
    for (const auto& [upgrade, status] : lookUp(game.data().Dictionary_UpgradeStatus, kind)) {
        game.click(fmt::format("{}/{}", kind, upgrade));
        if (game.isShown("Button_Buy")) game.click("Button_Buy");
    }
}

}  // namespace

void spendCampaignStars(TestGame& game) {
    LevelProgress& levels = game.data().Dictionary_LevelData;
    for (auto level = levels.begin(); level != levels.end(); ++level)
        lookUp(level.value().Dictionary_DifficultyData, "easy").Dictionary_Data["award"] = "3";

    game.openScene("UpgradeScene");
    constexpr float fadeSeconds = 2;
    game.wait(fadeSeconds);
    for (const std::string_view kind : EngineTower::towersByKey) buyWhileStarsLast(game, kind);
    for (const std::string_view kind : favouriteStrikes) buyWhileStarsLast(game, kind);
}

}  // namespace ember
