/*
 * Drives the shop of a running battle, mostly by clicks and otherwise by calls to
 * Managers::engineShop, and checks coins, stock, lives and label texts. The Shop fixture starts
 * from the small price table below and 40 coins, so that the sums can be worked out by hand; the
 * ShopPrices test goes without that table and reads each price from its label. An open shop holds
 * the level, which shows in Managers::isGameWork_cached, and closing it lets the level go on
 * unless something else had stopped it. Balances are set by adding the difference to the present
 * one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "core/engine_define.h"
#include "core/texts.h"
#include "core/widgets/animate_color_image.h"
#include "core/widgets/button_data.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/text/culture.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "strikes/engine_shop.h"
#include "strikes/strike_range.h"

namespace ember {
namespace {

// Prices of its own: a mine costs 10 coins for two, a bomber 15 for one; a video pays 20 and 5 more.
constexpr char priceTable[] = R"(<items>
  <item name="COINS_ADS"><price>0</price><coins>20</coins><coins_bonus>5</coins_bonus><ads>rewardedVideo</ads></item>
  <item name="LOAD_LEVEL"><ads>video</ads></item>
  <item name="STRIKE_BOMBER"><price>15</price><count>1</count></item>
  <item name="STRIKE_MINE"><price>10</price><count>2</count></item>
  <item name="STRIKE_BOMBER_EMP"><price>10</price><count>1</count></item>
  <item name="STRIKE_NUCLEAR"><price>60</price><count>1</count></item>
  <item name="STRIKE_NAPALM"><price>20</price><count>1</count></item>
  <item name="STRIKE_BLACK_HOLE"><price>30</price><count>1</count></item>
  <item name="STRIKE_FIREBALL"><price>25</price><count>1</count></item>
  <item name="STRIKE_TOWER_UPGRADE"><price>35</price><count>1</count></item>
  <item name="STRIKE_TOWER_HELLFIRE"><price>20</price><count>1</count></item>
  <item name="STRIKE_PLAYER_HEALTH"><price>30</price></item>
  <item name="STRIKE_PLAYER_HEALTH_ADS"><price>0</price></item>
  <item name="STRIKE_PLAYER_MONEY"><price>25</price></item>
  <item name="STRIKE_PLAYER_MONEY_ADS"><price>0</price></item>
  <item name="STRIKE_PLAYER_COINS"><price>15</price></item>
</items>)";

// Starts each battle with exactly 40 coins, whatever the data held before, and with adverts
// switched on. The flag is captured by value, because prepare is called after this function has
// returned.
BattleSetup withPrices(bool isRightToLeft = false) {
    return {.priceTable = priceTable, .prepare = [=](DataManager& data) {
                data.isRemoveAds = false;
                data.AddCoins(40 - data.GetCoins());
                data.isConvertLanguageText = isRightToLeft;
            }};
}

class Shop : public testing::Test {
protected:
    /// Opens the shop and waits until it has slid in.
    void open() {
        game.click("Button_Shop");
        game.wait(1);
    }
    // An offer counts as offered when its button in the store tab can be pressed; too high a price
    // turns the button off but leaves it in place.
    bool isOffered(const std::string& offer) const {
        return game.object("TabStore/" + offer).get<Button>().isInteractable();
    }

    // No changes are given, so the strikes have the values of the range's own table, such as 7
    // coins from STRIKE_PLAYER_COINS.
    StrikeRange game{{}, withPrices()};
};

TEST_F(Shop, SellsWhatThePlayerCanAffordAtItsPriceAndCountWhileTheLevelWaits) {
    open();
    EXPECT_FALSE(Managers::isGameWork_cached);
    EXPECT_TRUE(isOffered("STRIKE_BOMBER"));
    EXPECT_FALSE(isOffered("STRIKE_NUCLEAR"));

    // Two mines for 10 and a bomber for 15 leave 15 of the 40 coins, which is too little for the
    // napalm at 20.
    game.click("TabStore/STRIKE_MINE");
    game.click("TabStore/STRIKE_BOMBER");
    EXPECT_EQ(game.data().GetCoins(), 15);
    EXPECT_EQ(game.stock("STRIKE_MINE").size(), 2);
    EXPECT_EQ(game.stock("STRIKE_BOMBER").size(), 1);
    EXPECT_FALSE(isOffered("STRIKE_NAPALM"));
    EXPECT_TRUE(game.data().ModifyUserData);

    const int lives = game.level().GetHealth();
    // The last 15 coins pay for this one exactly, and its gift arrives at once. With 7 coins the
    // offer of lives at 30 must be off, and the lives themselves must not have changed.
    game.click("TabStore/STRIKE_PLAYER_COINS");
    EXPECT_EQ(game.data().GetCoins(), 7);  // the strike gives 7
    EXPECT_FALSE(isOffered("STRIKE_PLAYER_HEALTH"));
    EXPECT_EQ(game.level().GetHealth(), lives);

    game.click("Button_CloseShop");
    EXPECT_TRUE(Managers::isGameWork_cached);
    game.wait(1);
    // A bought strike is a real one: it can be aimed and leaves the stock.
    game.launch("STRIKE_BOMBER", {0, 0});
    EXPECT_TRUE(game.stock("STRIKE_BOMBER").empty());
}

TEST_F(Shop, ClosingItLeavesAPausedLevelPaused) {
    game.click("Button_Pause");
    open();
    game.click("Button_CloseShop");
    EXPECT_TRUE(game.level().isPause);
    // The shop's own hold is gone, but the pause was there before it and must outlast it.
    EXPECT_FALSE(Managers::isGameWork_cached);
}

TEST_F(Shop, ShowsTheStrikeBarWhileItIsOpenAndHidesItAgain) {
    // The bar is hidden before the shop opens, so that closing the shop has a hidden state to
    // bring back; if the bar were showing, the last check would mean nothing.
    game.click("Button_HideMenu");
    game.wait(1);
    ASSERT_FALSE(game.level().isPanelOn(Panel::StrikeBar));
    open();
    EXPECT_TRUE(game.level().isPanelOn(Panel::StrikeBar));
    game.click("Button_CloseShop");
    game.wait(1);
    EXPECT_FALSE(game.level().isPanelOn(Panel::StrikeBar));
}

TEST_F(Shop, AVideoPaysItsCoinsAndUsesItsWindowUp) {
    const int coins = game.data().GetCoins();
    open();
    game.click("Button_TabCoins");
    game.wait(0.5f);
    ASSERT_TRUE(game.object("TabGetCoins/COINS_ADS").get<Button>().isInteractable());
    game.click("TabGetCoins/COINS_ADS");
    // The table's 20 coins and the bonus of 5 make 25. They are waited for, since the payment does
    // not come with the click.
    ASSERT_TRUE(game.waitUntil([&] { return game.data().GetCoins() == coins + 25; }, 10));
    EXPECT_THAT(game.textOf("Label_Coins"), testing::HasSubstr(std::to_string(coins + 25)));

    // The window allows a few videos, and then none for a while.
    for (int video = 0; video < 10 && game.object("TabGetCoins/COINS_ADS").get<Button>().isInteractable(); ++video) {
        game.click("TabGetCoins/COINS_ADS");
        game.wait(7);
    }
    game.wait(1.1f);
    EXPECT_FALSE(game.object("TabGetCoins/COINS_ADS").get<Button>().isInteractable());
    // MatchesRegex needs the whole text to fit: some words, a line break, and then the time left
    // as hours, minutes and seconds in two digits each.
    EXPECT_THAT(game.textOf("COINS_ADS/Action"), testing::MatchesRegex(".+\r\n[0-9]{2}:[0-9]{2}:[0-9]{2}"));

    game.click("Button_CloseShop");
    EXPECT_TRUE(Managers::isGameWork_cached);
    // After the videos and the shop the game's time must run at its normal speed again.
    EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(Shop, TheFreeAdvertOffersGiveWithoutUsingTheirWindowsAndAreNotShipped) {
    EXPECT_FALSE(world().findByName("STRIKE_PLAYER_HEALTH_ADS"));
    EXPECT_FALSE(world().findByName("STRIKE_PLAYER_MONEY_ADS"));

    const int lives = game.level().GetHealth();
    const int money = game.level().GetMoney();
    const int coins = game.data().GetCoins();
    // Reads both counters afresh at each call, so that the pair taken before the gifts can be
    // compared with the one after.
    const auto shows = [] {
        return std::pair{DataManager::Dictionary_ShowAds[EngineDefine::SHOW_ADS_HEALTH].NumberOfShowAds,
                         DataManager::Dictionary_ShowAds[EngineDefine::SHOW_ADS_MONEY].NumberOfShowAds};
    };
    const auto before = shows();
    for (int offer = 0; offer < 3; ++offer) {
        // Called directly, because the two offers have no object in the scene that could be
        // clicked, as the first two checks show. Each round gives the 2 lives and 40 money of the
        // strike table for a price of 0, so the coins stay as they were.
        Managers::engineShop->ButtonClick_BuyWeapons("STRIKE_PLAYER_HEALTH_ADS");
        Managers::engineShop->ButtonClick_BuyWeapons("STRIKE_PLAYER_MONEY_ADS");
        game.frame();
    }
    EXPECT_EQ(game.level().GetHealth(), lives + 3 * 2);
    EXPECT_EQ(game.level().GetMoney(), money + 3 * 40);
    EXPECT_EQ(game.data().GetCoins(), coins);
    EXPECT_EQ(shows(), before);
    // The window for life adverts must still be open after three gifts.
    EXPECT_TRUE(game.data().isShowAdsVideo("rewardedVideo", EngineDefine::SHOW_ADS_HEALTH));
}

TEST(ShopOffers, EachLabelReadsInTheDirectionOfTheLanguage) {
    // The table above, and lives strikes of 5: in English, with the number put first as a right-to-left language has
    // it.
    for (const bool isRightToLeft : {false, true}) {
        SCOPED_TRACE(isRightToLeft);
        // Each direction gets a battle of its own, because the flag is set while the battle is
        // being prepared.
        const StrikeRange game({}, withPrices(isRightToLeft));
        const std::string& coins = localized("LABEL_COINS");
        const std::string free = toLowerCase(localized("LABEL_FREE"));
        const auto price = [&](std::string_view figure) { return fmt::format("{}\r\n{}", figure, coins); };
        const struct {
            const char* offer;
            // A pointer to member: it says which of the button's labels the row is about, so that
            // one loop can check them all.
            Ref<Label> ButtonData::*label;
            std::string text;
        } labels[]{
            {"STRIKE_PLAYER_HEALTH", &ButtonData::Label2, isRightToLeft ? "(+5) Lives" : "Lives (+5)"},
            {"STRIKE_PLAYER_HEALTH", &ButtonData::Label1, price("30")},
            {"STRIKE_PLAYER_HEALTH", &ButtonData::Label3, localized("LABEL_BUY")},
            {"STRIKE_MINE", &ButtonData::Label2, localized("STRIKE_MINE")},
            {"STRIKE_MINE", &ButtonData::Label1, price("10")},
            // The figures fill "### ### ###" from the right, and its spaces stay.
            {"COINS_ADS", &ButtonData::Label2,
             isRightToLeft ? fmt::format("{}   20\r\n <color=#ffa500ff>  5 + {}</color>", coins, free)
                           : fmt::format("  20 {}\r\n <color=#ffa500ff>+   5 {}</color>", coins, free)},
            {"COINS_ADS", &ButtonData::Label3, localized("LABEL_FREE")},
        };
        for (const auto& [offer, label, text] : labels)
            EXPECT_EQ(((*lookUp(Managers::engineShop->Dictionary_ShopButtonData, offer)).*label)->text, text) << offer;
    }
}

TEST_F(Shop, TheCoinBalanceIsGroupedByThreesAndANoneIsWrittenOut) {
    open();
    const std::string& coins = localized("LABEL_COINS");
    for (const auto& [balance, text] :
         {std::pair{0, "0 "}, {7, "   7 "}, {1500, "  1 500 "}, {1234567890, "1 234 567 890 "}}) {
        // Adding the difference works both upwards and downwards: from 40 to 0 it adds -40. The
        // label is then refreshed by hand and read without a frame in between. Smaller figures are
        // padded: 7 has three spaces before it and 1500 has two, while the full 1234567890 has
        // none, and neither has 0.
        game.data().AddCoins(balance - game.data().GetCoins());
        Managers::engineShop->UpdateUI_Coins();
        EXPECT_EQ(game.textOf("Label_Coins"), text + coins) << balance;
    }
}

TEST_F(Shop, AFullPurseStaysFullThroughAVideoAndStillBuys) {
    constexpr int most = std::numeric_limits<int>::max();
    // The purse is 10 short of the largest int, and the video pays 25. The sum must stop at the
    // limit; if it wrapped round, the balance would be negative and nothing could be bought.
    game.data().AddCoins(most - 10 - game.data().GetCoins());
    open();
    game.click("Button_TabCoins");
    game.wait(0.5f);
    game.click("TabGetCoins/COINS_ADS");
    ASSERT_TRUE(game.waitUntil([&] { return game.data().GetCoins() == most; }, 10)) << game.data().GetCoins();
    EXPECT_EQ(game.textOf("Label_Coins"), "2 147 483 647 " + localized("LABEL_COINS"));

    game.click("Button_TabStore");
    game.wait(0.5f);
    ASSERT_TRUE(isOffered("STRIKE_NUCLEAR"));
    game.click("TabStore/STRIKE_NUCLEAR");
    // The coins lost at the limit leave no trace: the price of 60 comes off the capped balance.
    EXPECT_EQ(game.data().GetCoins(), most - 60);
    EXPECT_EQ(game.stock("STRIKE_NUCLEAR").size(), 1);
}

TEST_F(Shop, TheFirstPressOfItsButtonStopsThePulseForGood) {
    // The key in the store is what makes it last: it is absent before the first press and holds 1
    // after it.
    ASSERT_FALSE(store().has("animbtnshop"));
    ASSERT_TRUE(Managers::engineShop->AnimateButtonShop->isEnabled());
    game.click("Button_Shop");
    EXPECT_EQ(store().getInt("animbtnshop"), 1);
    EXPECT_FALSE(Managers::engineShop->AnimateButtonShop->isEnabled());
}

// With the shipped tables: an offer can be bought with just the coins on its label, and costs them.
TEST(ShopPrices, EveryOfferChargesWhatItsLabelSays) {
    StrikeRange game;
    DataManager& data = game.data();
    int offers = 0;
    for (const auto& [offer, button] : Managers::engineShop->Dictionary_ShopButtonData) {
        // Locked offers and those without a price on their label have nothing to compare.
        if (button->isLock || !button->Label1 || button->Label1->text.empty()) continue;
        SCOPED_TRACE(offer);
        ++offers;
        // The label reads like "30", a line break and the word for coins; stoi takes the leading
        // figure and stops at the break.
        const int price = std::stoi(button->Label1->text);
        // One coin less than the price must keep the button off, and the single coin added below
        // must turn it on. Together the two checks pin the limit to the label's figure exactly.
        data.AddCoins(price - 1 - data.GetCoins());
        Managers::engineShop->UpdateUI_Strike();
        EXPECT_FALSE(button->btn->isInteractable());
        data.AddCoins(1);
        Managers::engineShop->UpdateUI_Strike();
        ASSERT_TRUE(button->btn->isInteractable());
        Managers::engineShop->ButtonClick_BuyWeapons(offer);
        // A strike that gives coins gives them at once.
        const std::string* gift = findIn(lookUp(data.Dictionary_StrikeData, offer), "MaxCoins");
        // With exactly the price in the purse nothing may be left. The exception is a strike that
        // pays coins, which may leave up to its MaxCoins; gift is null for those without that
        // field.
        EXPECT_LE(data.GetCoins(), gift ? std::stoi(*gift) : 0);
        // Each purchase must raise exactly one of the three counters by one, so their sum keeps
        // step with the number of offers bought.
        EXPECT_EQ(
            Managers::engineShop->HealthCount + Managers::engineShop->MoneyCount + Managers::engineShop->WeaponCount,
            offers);
    }
    // Guards the loop itself: if the labels were empty, each offer would be skipped and the test
    // would pass without checking a price.
    EXPECT_GE(offers, 10);
}

}  // namespace
}  // namespace ember
