/*
 * Checks the values that a tower works with: which table entries are read, how permanent upgrades
 * alter them and the prices, and how they grow from stage to stage. Towers reach a stage by being
 * built at it, by ButtonClick_Upgrade on the selected tower, or by being restored with their
 * fields set before Init. The results are read from Dictionary_CurrentValue, from the price
 * methods and from fields derived from them, such as FireRadius.
 */
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "towers/kinds/flame_thrower.h"
#include "towers/tower_range.h"
#include "towers/visuals/canvas_tower.h"

namespace ember {
namespace {

TEST(TowerValues, OnlyPlainDecimalsIntegersAndBooleansAreRead) {
    TowerRange range("A=12.5 B=-3 C=true D=False E=-0.5 F=1e3");
    const ValueDictionary& values = range.build("TOWER_LAZER").Dictionary_CurrentValue;
    EXPECT_EQ(values[ValueKey("A")], 12.5f);
    EXPECT_EQ(values[ValueKey("B")], -3);
    EXPECT_EQ(values[ValueKey("C")], 1);
    EXPECT_EQ(values[ValueKey("D")], 0);
    // A minus sign is accepted before an integer, as in B, but not before a decimal. An entry that
    // cannot be read is left out instead of becoming 0, and reading it from the const dictionary
    // throws.
    EXPECT_FALSE(values.contains(ValueKey("E")));
    EXPECT_THROW(values[ValueKey("F")], std::out_of_range);
}

TEST(TowerValues, BoughtUpgradesChangeValuesAndPricesButNeverRefundMoreThanTheTowerCost) {
    // A laser of "Price" 40 and "Power" 60. A discount on the upgrades leaves the sale at seven tenths of the
    // undiscounted price, 160 at stage 2, unless the build and the upgrades at the discount cost less: 40, 20 and 40
    // at half price.
    const auto times = [](float factor) { return UpgradeDataOperation{factor, "multiply"}; };
    const struct {
        int stage;
        float power;
        int upgrade, sale;
        decltype(UpgradeData::Dictionary_Data) bought;
    } cases[]{
        {1, 180, 75, 72, {{"Power", times(1.5f)}, {"PriceUpgrade", {-5, "add"}}, {"PriceSale", times(0.9f)}}},
        {2, 240, 128, 112, {{"PriceUpgrade", times(0.8f)}}},
        {2, 240, 80, 100, {{"PriceUpgrade", times(0.5f)}}},
        {2, 240, 80, 100, {{"PriceUpgrade", times(0.5f)}, {"PriceSale", times(1)}}},
    };
    for (int row = 0; const auto& [stage, power, upgrade, sale, bought] : cases) {
        SCOPED_TRACE(row++);
        TowerRange range;
        range.data().Dictionary_UpgradeTower["TOWER_LAZER"].Dictionary_UpgradeData["UPGRADE_1"].Dictionary_Data =
            bought;
        range.data().Dictionary_UpgradeStatus["TOWER_LAZER"]["UPGRADE_1"] = "open";
        const Tower& tower = range.build("TOWER_LAZER", {0, 0}, stage);
        EXPECT_EQ(tower.Dictionary_CurrentValue[key::Power], power);
        EXPECT_EQ(tower.GetPriceUpgrade(), upgrade);
        EXPECT_EQ(tower.getPriceSale(), sale);
    }
}

TEST(TowerStages, EachStageDoublesPriceTimeAndPowerAndAddsATenthOfRange) {
    TowerRange range("Price=20 UpgradeTimeDefaultSec=0.5");
    Tower& tower = range.build("TOWER_MACHINE_GUN");
    // The price is what the upgrade to this stage costs, and the rest holds once it is reached. In
    // the first row the time is 0.5 * 2 = 1, the range 10 * 1.1 = 11, and the sale seven tenths of
    // the 20 + 20 spent, which is 28.
    const struct {
        int price;
        float seconds;
        float power;
        float range;
        int sale;
    } stages[] = {{20, 1, 120, 11, 28},
                  {40, 2, 240, 12.1f, 56},
                  {80, 4, 480, 13.31f, 112},
                  {160, 8, 960, 14.641f, 224},
                  {320, 16, 1920, 16.1051f, 448}};
    EXPECT_EQ(tower.getPriceSale(), 14);
    for (const auto& stage : stages) {
        range.level().SetMoney(stage.price);
        range.towers().selectedTower = tower;
        range.towers().ButtonClick_Upgrade();
        EXPECT_EQ(range.level().GetMoney(), 0);
        // The tower must still be upgrading after the nominal time and be done four frames later,
        // which bounds the duration from both sides.
        range.wait(stage.seconds);
        EXPECT_EQ(tower.status, UnitStatus::Upgrade);
        range.frames(4);
        ASSERT_EQ(tower.status, UnitStatus::Working);
        EXPECT_EQ(tower.Dictionary_CurrentValue[key::Power], stage.power);
        EXPECT_FLOAT_EQ(tower.FireRadius, stage.range);
        EXPECT_FLOAT_EQ(tower.radarLine->points.front().y, stage.range - 2);
        EXPECT_EQ(tower.getPriceSale(), stage.sale);
        EXPECT_EQ(tower.spriteTower->sprite->name, fmt::format("towers/machine_gun_{}", tower.UpgradeStage));
    }
    // Money is no obstacle here, so it is the last stage that makes the click do nothing.
    range.level().SetMoney(9999);
    range.towers().ButtonClick_Upgrade();
    EXPECT_EQ(tower.status, UnitStatus::Working);
    EXPECT_FALSE(range.isShown("Button_Upgrade"));
}

TEST(TowerStages, EvenAQuickBuildEndsAtAHundredPerCentAndThenFades) {
    TowerRange range;
    const Label& label = *range.build("TOWER_LAZER").CanvasTowerData->labelUpgrade;
    EXPECT_EQ(label.text, "100%");
    EXPECT_TRUE(label.isEnabled());
    // The label has to outlive the build, to be read, and be gone by the end of this wait.
    range.wait(5.1f);
    EXPECT_FALSE(label.isEnabled());
}

TEST(TowerStages, ARestoredTowerIsAsIfUpgradedLiveAndGoesOnUpgrading) {
    TowerRange range;
    const auto& live = range.build<FlameThrower>("TOWER_FLAMETHROWER", {0, 0}, 3);
    const int money = range.level().GetMoney();
    auto& restored = dynamic_cast<FlameThrower&>(range.towers().createTower("TOWER_FLAMETHROWER", {5, 0}));
    // These fields are set before Init, as they would come from a save. The angle is given to the
    // shown turret alone, and the check on VirtualAngle proves that the battle's angle is taken
    // over from it.
    restored.isLoadedGame = true;
    restored.status = UnitStatus::Upgrade;
    restored.UpgradeStage = 3;
    restored.UpgradeTimeLeft = 0.2f;
    restored.gTower->setAngle(40);
    restored.Init();
    range.towers().TowerCreateHandler(restored, false);

    EXPECT_EQ(range.level().GetMoney(), money);
    EXPECT_EQ(restored.FireRadius, live.FireRadius);
    // Stage 3 doubles a power of 60 three times: 60 * 8 = 480.
    EXPECT_EQ(restored.Power, 480);
    EXPECT_EQ(restored.BurningPower, 8);
    EXPECT_EQ(restored.VirtualAngle, 40);
    EXPECT_EQ(restored.StatusHellFire, HELLFIRE_STATUS::AVAILABLE);
    // Just over the 0.2 that was left, so the upgrade has to resume from there and not start its
    // time again.
    range.wait(0.26f);
    EXPECT_EQ(restored.UpgradeStage, 4);
}

}  // namespace

}  // namespace ember
