/*
 * Plays whole battles through the buttons a player would use, to check tower prices against what
 * they really take and give back. One pass runs without permanent upgrades and one with them; in
 * both, the towers are dragged onto the map, then taken together from stage 0 to stage 5, and
 * sold. The money is set to the exact price before a purchase, so an empty balance afterwards
 * proves that the label and the charge agree. What a tower has cost so far is summed beside it and
 * is the upper limit for the sale price on its panel.
 */
#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/data_manager_define.h"
#include "core/widgets/button_data.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "support/test_battle.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// The figure after the "$" of a label such as "Sell $56".
int priceIn(const std::string& text) {
    // A text without a "$" gives -1, which fails the check that a sale is at least 0 instead of
    // passing as a low price. A "$" with no number after it makes std::stoi throw.
    const auto dollar = text.find('$');
    return dollar == std::string::npos ? -1 : std::stoi(text.substr(dollar + 1));
}

void buyEveryPermanentUpgrade(DataManager& data) {
    for (const auto& [kind, upgrades] : data.Dictionary_UpgradeTower)
        for (const auto& [name, upgrade] : upgrades.Dictionary_UpgradeData)
            data.Dictionary_UpgradeStatus[kind][name] = DataManagerDefine::STR_OPEN;
}

// The position is kept because the tower is clicked there again at later stages. The sum starts
// with the build price and grows with the upgrades.
struct Bought {
    std::string kind;
    Vec2 at;
    Ref<Tower> tower;
    int paid = 0;
};

// With the shipped tables: every kind is bought from its button with just the money on it, upgraded from its panel
// with just the money on the upgrade button, and offered for sale at every stage for no more than it has cost.
TEST(TowerPrices, EveryKindSellsForNoMoreThanItsBuildAndUpgradesCost) {
    for (const bool isEveryUpgradeBought : {false, true}) {
        SCOPED_TRACE(isEveryUpgradeBought ? "with every permanent upgrade" : "without permanent upgrades");
        TestBattle game({.prepare = [&](DataManager& data) {
            if (isEveryUpgradeBought) buyEveryPermanentUpgrade(data);
        }});
        EngineTower& towers = *Managers::engineTower;
        EngineLevel& level = game.level();

        std::vector<Bought> bought;
        for (int index = 0; const std::string_view kind : EngineTower::towersByKey) {
            // Two rows of four: index 5 stands at x = -12 + 6 * 1 = -6 and y = -4. The reference
            // is used within this pass alone, as the next emplace_back may move the elements.
            Bought& it = bought.emplace_back(std::string(kind), Vec2(-12 + 6 * (index % 4), index < 4 ? 4 : -4));
            ++index;
            const ButtonData& button = game.object(it.kind).get<ButtonData>();
            const int price = std::stoi(button.Label1->text);
            // One coin short must block the button and the exact price must free it, which pins
            // the limit from both sides.
            level.SetMoney(price - 1);
            EXPECT_FALSE(button.btn->isInteractable()) << it.kind;
            level.SetMoney(price);
            ASSERT_TRUE(button.btn->isInteractable()) << it.kind;
            game.drag(game.centreOf(it.kind), game.onScreen(it.at));
            ASSERT_TRUE(towers.selectedTower && towers.selectedTower->UnitName == it.kind) << it.kind;
            it.tower = towers.selectedTower;
            // Taken from the balance and not from the label, so that a wrong charge shows up in
            // the check below.
            it.paid = price - level.GetMoney();
            EXPECT_EQ(it.paid, price) << it.kind;
        }

        for (int stage = 0; stage <= 5; ++stage) {
            // The towers share one battle and may finish at different times, so the stage starts
            // when the slowest is working.
            ASSERT_TRUE(game.waitUntil(
                [&] {
                    return std::ranges::all_of(bought, [&](const Bought& it) {
                        return it.tower->UpgradeStage == stage && it.tower->status == UnitStatus::Working;
                    });
                },
                600))
                << "stage " << stage;
            for (Bought& it : bought) {
                SCOPED_TRACE(fmt::format("{} at stage {}", it.kind, stage));
                // The last tower's panel may stand over this one, as it keeps clear of its own tower only.
                towers.rightPanelHide();
                game.wait(0.4f);
                game.clickAt(game.onScreen(it.at));
                game.wait(0.4f);
                ASSERT_EQ(towers.selectedTower.get(), it.tower.get());
                const int sale = priceIn(game.textOf("Button_Sale"));
                EXPECT_GE(sale, 0);
                EXPECT_LE(sale, it.paid);

                if (stage < 5) {
                    const int upgrade = priceIn(game.textOf("Button_Upgrade"));
                    level.SetMoney(upgrade);
                    game.click("Button_Upgrade");
                    EXPECT_EQ(it.tower->status, UnitStatus::Upgrade);
                    EXPECT_EQ(level.GetMoney(), 0);
                    it.paid += upgrade - level.GetMoney();
                } else {
                    EXPECT_FALSE(game.isShown("Button_Upgrade"));
                    // From an empty purse, the balance after the sale is the refund alone.
                    level.SetMoney(0);
                    game.click("Button_Sale");
                    EXPECT_EQ(level.GetMoney(), sale);
                    EXPECT_EQ(it.tower->status, UnitStatus::Remove);
                }
            }
        }
    }
}

}  // namespace
}  // namespace ember
