/*
 * Turns opened push notifications into coins or the removal of adverts, and prices the coin items.
 * A flag in the store marks each notification as handled, so one that is opened again gives
 * nothing. Granting changes the balance in memory; the notification handler then saves it once for
 * the whole group and reports which flags have reached the disk.
 */
#include "core/battle_calls.h"
#include "core/data_manager.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/format/parse.h"
#include "engine/storage/store.h"
#include "services/push.h"
#include "services/settings.h"

namespace ember {
namespace {

std::string handledKeyOf(const Notification& notification) {
    return "nID" + notification.id;
}

}  // namespace

std::vector<bool> DataManager::HandleNotificationOpened(std::span<const Notification> notifications) {
    DataManager& data = instance();
    bool isAnyNew = false;
    bool isToBeSaved = false;
    {
        // The coins and the handled flags reach the disk in one write, or neither does and the gifts stay in memory,
        // to go with the next flush that the disk takes.
        const Store::Batch together;
        for (const auto& notification : notifications) isAnyNew |= data.grantGifts(notification);
        // Read before the save, which clears the flag when it succeeds.
        isToBeSaved = data.ModifyUserData;
        data.SaveUserData(false);
    }
    std::vector<bool> isDone;
    // Asked after the batch has closed, in the order of the notifications; a notification handled
    // earlier also counts as done once its flag is saved.
    for (const auto& notification : notifications) isDone.push_back(store().isSaved(handledKeyOf(notification)));
    // One copy in the cloud for all of them, once they are saved here.
    if (isToBeSaved && store().isSaved(recordKeyOf(data.xmlUserData))) data.SaveUserDataToCloud();
    if (isAnyNew) refreshShopCoins();
    return isDone;
}

bool DataManager::grantGifts(const Notification& notification) {
    const std::string handledKey = handledKeyOf(notification);
    if (store().has(handledKey)) return false;
    // Set before the gifts, so that a notification whose gifts fail midway is not granted a second
    // time.
    store().setInt(handledKey, 1);

    try {
        for (const auto& [key, value] : notification.additionalData) grantGift(key);
    } catch (const std::exception& error) {
        logWarning("The gifts of notification {} were cut short: {}", notification.id, error.what());
    }
    return true;
}

void DataManager::grantGift(const std::string& key) {
    const auto& packs = settings().coinPackProducts;
    const auto pack = packs.find(key);
    // A pack's key gives its shop item. An empty item means that the key stands for no coins.
    const std::string_view item = pack != packs.end()      ? std::string_view(pack->second)
                                  : key == "rewardedVideo" ? "COINS_ADS"
                                                           : "";
    if (!item.empty()) {
        if (const auto coins = coinsOf(item)) {
            AddCoins(*coins);
            // Saving is left to the caller, which does it after the last gift.
            ModifyUserData = true;
        }
    } else if (key == settings().removeAdsProduct) {
        isRemoveAds = true;
    }
}

// Gives nothing for an item without "coins". A bonus that is absent or no number counts as 0:
// "500" with a bonus of "50" gives 550.
std::optional<int> DataManager::coinsOf(std::string_view itemName) const {
    const ItemFields& item = lookUp(Dictionary_Price, itemName);
    const std::string* coins = findIn(item, "coins");
    if (!coins) return std::nullopt;

    const std::string* bonus = findIn(item, "coins_bonus");
    return saturatingAdd(toInt(*coins), bonus ? parseInt(*bonus).value_or(0) : 0);
}

// Returns the coins added, or 0 with nothing changed or saved when the item has none. The save
// goes to the cloud as well.
int DataManager::BuyCoinsSilent(std::string_view itemName) {
    const auto coins = coinsOf(itemName);
    if (!coins) return 0;
    AddCoins(*coins);
    ModifyUserData = true;
    SaveUserData(true);
    return *coins;
}

}  // namespace ember
