/*
 * Carries out the two kinds of purchase: strikes for coins, and coins for a video. A strike
 * purchase checks the button, the lock and the balance, takes the price, creates the strikes and
 * then refreshes the shop. A video purchase checks the advert window, starts the video and credits
 * the coins from its callback, whatever the result was. Both report their coins to analytics as
 * the same kind of transaction.
 */
#include "core/data_manager.h"
#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/base/numbers.h"
#include "engine/format/parse.h"
#include "engine/ui/controls.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "services/adverts.h"
#include "strikes/engine_shop.h"
#include "strikes/engine_strike.h"
#include "strikes/kinds/instant_strikes.h"

namespace ember {
namespace {

Analytics::Transaction coinTransaction(int amount) {
    return {Currency::Soft, "store", amount, "coins", std::to_string(Managers::engineLevel->levelNumber())};
}

}  // namespace

bool EngineShop::takePress(std::string_view event, const std::string& offer) const {
    const auto* button = findIn(Dictionary_ShopButtonData, offer);
    // An offer without a button passes, so only a button that is present and switched off stops
    // the press.
    if (button && !(*button)->btn->isInteractable()) return false;
    if (isStarted()) Managers::engineLevel->ToGameLog(event, offer);
    return true;
}

void EngineShop::ButtonClick_BuyWeapons(const std::string& sStrikeName) {
    if (!takePress("buy weapons", sStrikeName) || !hasStarted(Managers::engineStrike)) return;
    const std::string* count = findIn(priceItem(sStrikeName), "count");
    const int countItems = count ? toInt(*count) : 1;
    // The shipped shop has no buttons for the free offers.
    const auto* button = findIn(Dictionary_ShopButtonData, sStrikeName);
    // PurchaseOfCoins takes the money, so it stands last, after the checks that can still turn the
    // purchase down.
    if ((button && (*button)->isLock) || !PurchaseOfCoins(sStrikeName)) return;

    BuyWeapons(sStrikeName, countItems);
    UpdateUI_Coins();
    // The smaller balance may no longer cover other offers, so their buttons are looked at again.
    UpdateUI_Strike();
}

bool EngineShop::PurchaseOfCoins(const std::string& sStrikeName) {
    const std::string* priceText = findIn(priceItem(sStrikeName), "price");
    if (!priceText) return false;
    DataManager& data = *Managers::dataManager;
    const int price = toInt(*priceText);
    // A price equal to the balance is accepted and leaves 0 coins.
    if (data.GetCoins() < price) return false;

    data.AddCoins(-price);
    data.ModifyUserData = true;
    analytics().itemSpent(coinTransaction(price), situation({{"Product", sStrikeName}}));
    return true;
}

void EngineShop::BuyWeapons(const std::string& sStrikeName, int countItems) {
    const Improvement improvement = improvementOf(sStrikeName);
    // A reference, so the loop raises the one counter that fits the offer: a health offer with a
    // count of 3 creates three strikes and adds 3 to HealthCount.
    int& bought = improvement == Improvement::Health  ? HealthCount
                  : improvement == Improvement::Money ? MoneyCount
                                                      : WeaponCount;
    for (int item = 0; item < countItems; ++item) {
        Managers::engineStrike->CreateStrike(sStrikeName);
        bought = saturatingAdd(bought, 1);
    }
    Managers::engineAudio->playButtonBuy();
}

void EngineShop::ButtonClick_BuyCoins(const std::string& sStrikeName) {
    if (!takePress("buy coins", sStrikeName)) return;
    DataManager& data = *Managers::dataManager;
    const std::string* placement = findIn(priceItem(sStrikeName), "ads");
    if (!placement || !data.isShowAdsVideo(*placement, EngineDefine::SHOW_ADS_COINS)) return;

    analytics().adStart({true, adverts().network(), rewardedVideo}, visit());
    // The callback may run after the shop is gone, so it holds a Ref and tests it, and it keeps
    // its own copy of the offer's name.
    data.ShowAdsVideo(*placement, EngineDefine::SHOW_ADS_COINS, [shop = Ref(this), sStrikeName](ADS_RESULT) {
        if (shop) shop->payReward(sStrikeName);
    });
}

void EngineShop::payReward(const std::string& offer) {
    if (const ShowAdsType* window = findIn(DataManager::Dictionary_ShowAds, EngineDefine::SHOW_ADS_COINS))
        Managers::dataManager->SaveStoreRecord(EngineDefine::SHOW_ADS_COINS, window->toJson());
    const int amount = BuyCoins(offer);

    const AnalyticsParameters parameters = situation({{"Duration", Managers::engineLevel->playDuration()}});
    analytics().itemAcquired(coinTransaction(amount), parameters);
    analytics().adComplete({true, adverts().network(), rewardedVideo}, parameters);
    // The advert just shown can change what its window allows, so the buttons are brought up to
    // date now and not at the routine's next round.
    CheckAds();
}

int EngineShop::BuyCoins(std::string_view sStrikeName) {
    // An offer without a coins field credits nothing, plays no sound and yields 0.
    if (!priceItem(sStrikeName).contains("coins")) return 0;
    const int amount = Managers::dataManager->BuyCoinsSilent(sStrikeName);
    Managers::engineAudio->playButtonBuy();
    // The coins are credited by now, so trouble in drawing the balance must not keep the amount
    // from the caller, which still has to report it.
    guarded([this] { UpdateUI_Coins(); });
    return amount;
}

}  // namespace ember
