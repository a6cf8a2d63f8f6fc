#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "core/records/table_records.h"
#include "engine/scene/component.h"
#include "services/analytics.h"

namespace ember {

class AnimateColorImage;
class Label;
class Scrollbar;

/// The level's shop, reached as `Managers::engineShop`. It sells strikes for coins and gives coins for a video, and the
/// level is paused while it is open. An offer is named as its item of the price table and, if it is one, as its strike.
class EngineShop : public Component, public IGameManager {
public:
    void Startup() override;

    // Offers and labels.

    /// Each bears its offer's name and carries a `ButtonData`: `Label1` for the price, `Label2` for the goods and
    /// `Label3` for what a press does.
    std::vector<Ref<Object>> ShopButtonObjects;
    OrderedMap<std::string, Ref<ButtonData>> Dictionary_ShopButtonData;
    const OrderedMap<std::string, std::string>* Dictionary_Lang = nullptr;
    Ref<Label> label_Coins;
    /// Scrolled to the top at start-up.
    std::vector<Ref<Scrollbar>> InitScrollBarValue;

    void InitLang();
    void UpdateUI_ALL();
    /// These two do nothing until the shop is Started. The first enables the offers that the player can afford.
    void UpdateUI_Strike();
    void UpdateUI_Coins();

    // Purchases.

    /// The lives, money and other strikes bought in this level.
    int HealthCount = 0;
    int MoneyCount = 0;
    int WeaponCount = 0;

    void ButtonClick_BuyWeapons(const std::string& sStrikeName);
    /// Takes the offer's price, if the player has it.
    bool PurchaseOfCoins(const std::string& sStrikeName);
    void BuyWeapons(const std::string& sStrikeName, int countItems);
    /// Shows the offer's video, which pays whether it is watched or skipped.
    void ButtonClick_BuyCoins(const std::string& sStrikeName);
    /// Credits and saves the offer's coins, and tells how many they were.
    int BuyCoins(std::string_view sStrikeName);

    // The panel.

    bool isShop = false;
    /// How the shop found the level: with its strike bar shown, and paused.
    bool isPanelStrikeSave = false;
    bool isPausePress = false;
    /// The tabs' buttons, of which the present one is disabled, and their pages.
    Ref<ButtonData> BtnTabStore, BtnTabGetCoins;
    Ref<Object> TabStore, TabGetCoins;
    Ref<AnimateColorImage> AnimateButtonShop;

    /// Opens or closes the shop.
    void ButtonClick_Shop();
    void ButtonClick_Shop_BG();
    /// "TabStore", "TabCoins" or "CloseShop". Any other name shows the store without reporting it.
    void ButtonClick_Tab(std::string_view tabName);

    // The offers that advert windows govern.

    /// Each may be missing.
    Ref<ButtonData> btnAdsCoins, btnAdsHealth, btnAdsMoney;
    /// Real seconds until they are looked at again.
    float timeLeftCheckAds = 5;

    void CheckAds();

    // Read by nothing.
    std::string ShopItemSelected;
    Ref<Object> BtnCoinsAds, BtnMoneyAds, BtnHealthAds;

    void SelectedItem(std::string_view itemName) { ShopItemSelected = itemName; }

private:
    /// What the free offers ask to be ready, and what analytics calls the video.
    static constexpr char rewardedVideo[] = "rewardedVideo";

    static const ItemFields& priceItem(std::string_view offer);
    const std::string& text(std::string_view key) const;

    Routine setUp();
    bool isReady() const;
    void showBalance();
    void describeCoinOffer(ButtonData& button, const ItemFields& item) const;
    void describeStrikeOffer(ButtonData& button, const std::string& offer, const ItemFields& item) const;

    /// False for an offer whose button is switched off; logs any other press.
    bool takePress(std::string_view event, const std::string& offer) const;
    void payReward(const std::string& offer);

    void stopPulse();
    void open();
    void close();
    void showTab(bool isStore);

    Routine CheckAdsRoutine();
    void checkAdvertButton(ButtonData& button, std::string_view placement, std::string_view windowKey) const;

    /// Where the player stands, followed by `further`.
    static AnalyticsParameters situation(const AnalyticsParameters& further);
    /// The same with the balance and the time played.
    static AnalyticsParameters visit();
};

}  // namespace ember
