/*
 * Buys upgrades with stars in the upgrade scene and checks the tiles, the buy button, the stars
 * left and the statuses that reach the store. The fixture sets the laser tower's prices and the
 * stars earned before a test opens the scene, and most figures below follow from those two. The
 * last test leaves buying aside and compares the shipped upgrades with their descriptions.
 */
#include "core/texts.h"
#include "frontend/engine_upgrade.h"
#include "frontend/front_end_fixture.h"

namespace ember {
namespace {

using testing::EndsWith;

class Upgrades : public FrontEndTest {
protected:
    Upgrades() {
        // The three cost 1 + 2 + 3 = 6 stars, and the two results below earn 3 + 2 = 5, so the
        // last is just out of reach.
        game.data().Dictionary_Price["TOWER_LAZER"] = {{"UPGRADE_1", "1"}, {"UPGRADE_2", "2"}, {"UPGRADE_3", "3"}};
        recordResult("Level 01", "easy", 1, 3);
        recordResult("Level 08", "easy", 1, 2);
    }

    static std::string tile(int number) { return "TOWER_LAZER/" + upgradeName(number); }
    std::string iconOf(int number) { return game.object(tile(number)).get<Image>().sprite->name; }

    void buy(int number) {
        game.click(tile(number));
        game.click("Button_Buy");
    }

    /// As the store has them.
    std::string statuses() {
        // Loading again replaces what the scene holds in memory, so a purchase that was never
        // saved would show here.
        game.data().LoadUserDataUpgradeStatus();
        std::string all;
        for (const auto& [upgrade, status] : game.data().Dictionary_UpgradeStatus["TOWER_LAZER"]) all += status + " ";
        return all;
    }
};

TEST_F(Upgrades, ATileClickedBeforeTheSceneHasStartedIsPassedOver) {
    game.data();
    world().loadScene("UpgradeScene");
    game.frame();
    // Only one frame has passed since the load. The click must leave no selection behind, as the
    // label shows once the scene has started.
    game.click(tile(2));
    game.wait(0.7f);
    EXPECT_EQ(game.textOf("Label_Info"), localized("UPGRADESCENE_SELECT"));
    game.click(tile(2));
    EXPECT_EQ(game.textOf("Label_Info"), localized("TOWER_LAZER_UPGRADE_2"));
}

TEST_F(Upgrades, AreBoughtInOrderWhileTheStarsLast) {
    open("UpgradeScene");
    EXPECT_FALSE(game.isShown("Button_Buy"));
    // The second may be read about but not bought while the first is missing.
    game.click(tile(2));
    EXPECT_FALSE(game.isShown("Button_Buy"));
    EXPECT_EQ(game.textOf("Label_Info"), localized("TOWER_LAZER_UPGRADE_2"));
    EXPECT_THAT(iconOf(2), EndsWith("_pressed"));

    buy(1);
    buy(2);
    // 5 - 1 - 2 leaves 2 stars. The third is next in order, hence "close" and no longer "locked",
    // but it costs 3.
    EXPECT_EQ(statuses(), "open open close ");
    EXPECT_EQ(game.textOf("Stars"), "2");
    // Neither is on offer, for different reasons: the first is already bought, the third is too
    // dear.
    for (const int number : {1, 3}) {
        game.click(tile(number));
        EXPECT_FALSE(game.isShown("Button_Buy"));
    }

    game.tapKey(Key::Escape);
    ASSERT_TRUE(reaches("LevelScene"));
    // The better result takes the place of the earlier 2 stars, so the total is 6, exactly the
    // price of all three.
    recordResult("Level 08", "easy", 1, 3);
    open("UpgradeScene");
    buy(3);
    EXPECT_EQ(statuses(), "open open open ");
    EXPECT_EQ(game.textOf("Stars"), "0");
}

TEST_F(Upgrades, ABoughtOneKeepsItsIconWhateverIsSelectedNext) {
    open("UpgradeScene");
    game.click(tile(1));
    // The first is still selected as it is bought. Selecting another must then give it the icon of
    // its new status, not the one it had before the click.
    EngineUpgrade::engineUpgrade->ButtonClick_Buy();
    game.click(tile(2));
    EXPECT_THAT(iconOf(1), EndsWith("_bought"));
    game.click(tile(1));
    EXPECT_THAT(iconOf(2), EndsWith("_locked"));
}

TEST_F(Upgrades, AResetReturnsEveryStarAndRefusesWhatWasOnOffer) {
    open("UpgradeScene");
    buy(1);
    game.click(tile(2));
    game.click("Button_Reset");
    // The second was on offer when the reset came. With the first gone it is out of order again,
    // so both clicks must leave the 5 stars alone.
    game.click("Button_Buy");
    game.click("Button_Buy");
    EXPECT_EQ(statuses(), "close locked locked ");
    EXPECT_EQ(game.textOf("Stars"), "5");
}

TEST_F(Upgrades, ADebtOfStarsBuysNothing) {
    // Set in memory without paying: 5 stars less 6 gives the -1 below.
    for (int number = 1; number <= 3; ++number)
        game.data().Dictionary_UpgradeStatus["TOWER_LAZER"][upgradeName(number)] = "open";
    open("UpgradeScene");
    EXPECT_EQ(game.textOf("Stars"), "-1");
    // A first upgrade has none before it to wait for, so only the debt can keep the button away.
    game.click("TOWER_NITROGEN/UPGRADE_1");
    EXPECT_FALSE(game.isShown("Button_Buy"));
}

TEST_F(Upgrades, EachShippedOneHasAButtonADescriptionAndAnEffect) {
    open("UpgradeScene");
    const DataManager& data = game.data();
    for (const auto& [kind, upgrades] : data.Dictionary_UpgradeTower) {
        const auto* values =
            findIn(kind.starts_with("TOWER_") ? data.Dictionary_TowerData : data.Dictionary_StrikeData, kind);
        for (const auto& [name, upgrade] : upgrades.Dictionary_UpgradeData) {
            SCOPED_TRACE(fmt::format("{} {}", kind, name));
            game.click(fmt::format("{}/{}", kind, name));
            EXPECT_EQ(game.textOf("Label_Info"), localized(upgrade.descriptionId));
            for (const auto& [characteristic, operation] : upgrade.Dictionary_Data) {
                // A kind found in neither table has no values to compare with, and passes here.
                EXPECT_TRUE(!values || values->contains(characteristic) || characteristic == "PriceUpgrade")
                    << characteristic;
                EXPECT_THAT(operation.upgradeType, testing::AnyOf("add", "multiply"));
                // An added 5 is described as 5, while a factor of 1.25 or 0.75 is described as 25,
                // the change in percent without its sign. Rounding is needed because such factors
                // are seldom exact in binary.
                const int figure =
                    roundToInt(operation.upgradeType == "add" ? operation.upgradeValue
                                                              : std::abs(operation.upgradeValue - 1) * 100);
                // The space in front keeps a 5 from being found at the end of 25.
                EXPECT_THAT(localized(upgrade.descriptionId), testing::HasSubstr(" " + std::to_string(figure)));
            }
        }
    }
}

}  // namespace
}  // namespace ember
