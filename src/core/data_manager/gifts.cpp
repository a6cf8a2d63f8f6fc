#include "core/battle_calls.h"
#include "core/data_manager.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/format/parse.h"
#include "engine/storage/store.h"
#include "services/push.h"
#include "services/settings.h"

namespace ember {

void DataManager::HandleNotificationOpened(const Notification& notification) {
    const std::string handledKey = "nID" + notification.id;
    if (store().has(handledKey)) return;
    store().setInt(handledKey, 1);
    if (notification.additionalData.empty()) return;

    try {
        for (const auto& [key, value] : notification.additionalData) dataManager->grantGift(key);
        refreshShopCoins();
    } catch (const std::exception& error) {
        logWarning("The gifts of notification {} were cut short: {}", notification.id, error.what());
    }
}

void DataManager::grantGift(const std::string& key) {
    const auto& packs = settings().coinPackProducts;
    if (const auto pack = packs.find(key); pack != packs.end()) {
        BuyCoinsSilent(pack->second);
    } else if (key == "rewardedVideo") {
        BuyCoinsSilent("COINS_ADS");
    } else if (key == settings().removeAdsProduct) {
        isRemoveAds = true;
        store().flush();
    }
}

int DataManager::BuyCoinsSilent(std::string_view itemName) {
    const ItemFields& item = lookUp(Dictionary_Price, itemName);
    const std::string* coins = findIn(item, "coins");
    if (!coins) return 0;

    const std::string* bonus = findIn(item, "coins_bonus");
    const int total = wrappingAdd(toInt(*coins), bonus ? parseInt(*bonus).value_or(0) : 0);
    AddCoins(total);
    ModifyUserData = true;
    SaveUserData(true);
    return total;
}

}  // namespace ember
