#include "core/data_manager.h"
#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/format/date_time.h"
#include "services/adverts.h"
#include "services/settings.h"

namespace ember {
namespace {

/// The window of the shop's free offers of money and of lives, as it begins.
constexpr ShowAdsType freeOfferWindow{.NumberOfShowAds = 1, .MaxCountOfShowAds = 1, .MaxTimeOutSec = 3540};

bool advertsWork() {
    return adverts().isSupported() && adverts().isInitialized();
}

/// A window that is missing begins with one show at `lastShow`; a stored one keeps its shows and takes the new limits.
void setUpWindow(const char* key, DateTime lastShow, int shows, int seconds) {
    const ShowAdsType fresh{.NumberOfShowAds = 1, .BeginTicks = lastShow.ticks};
    ShowAdsType& window = DataManager::Dictionary_ShowAds.try_emplace(key, fresh).first.value();
    window.MaxCountOfShowAds = shows;
    window.MaxTimeOutSec = static_cast<float>(seconds);
}

}  // namespace

void DataManager::AdsInit() {
    if (!settings().advertsGameId.empty() && adverts().isSupported() && !adverts().isInitialized())
        adverts().initialize(settings().advertsGameId, /*testMode=*/false);
}

void DataManager::LoadAdsData() {
    using namespace EngineDefine;

    if (const std::string text = LoadStoreRecord(SHOW_ADS, ""); !text.empty()) {
        try {
            Dictionary_ShowAds = deserialize<AdvertWindows>(text);
        } catch (const std::invalid_argument& error) {
            logWarning("The advert windows cannot be read and begin anew: {}", error.what());
        }
    }
    setUpWindow(SHOW_ADS_LOAD_LEVEL, DateTime::now(), ad_count_skipable_shows, ad_interval_skipable_seconds);
    setUpWindow(SHOW_ADS_COINS, DateTime(), ad_count_rewarded_shows, ad_interval_rewarded_seconds);
    Dictionary_ShowAds.try_emplace(SHOW_ADS_MONEY, freeOfferWindow);
    Dictionary_ShowAds.try_emplace(SHOW_ADS_HEALTH, freeOfferWindow);
}

void DataManager::SaveAdsData() {
    try {
        SaveStoreRecord(EngineDefine::SHOW_ADS, serialize(Dictionary_ShowAds));
    } catch (const std::exception& error) {
        logWarning("The advert windows were not saved: {}", error.what());
    }
}

bool DataManager::isShowAdsVideo(std::string_view placement, std::string_view windowKey) {
    return CheckTimeOutAdsVideo(placement, windowKey) && adverts().isReady(placement);
}

bool DataManager::CheckTimeOutAdsVideo(std::string_view /*placement*/, std::string_view windowKey) {
    if (!advertsWork()) return false;
    ShowAdsType& window = lookUp(Dictionary_ShowAds, windowKey);
    const DateTime now = DateTime::now();
    // A show later than now by more than the window's length was counted on a clock that has since been set back: its
    // wait begins now, and does not stand for as long as the clock was ahead.
    if (now.secondsSince({window.BeginTicks}) < -window.MaxTimeOutSec) window.BeginTicks = now.ticks;
    if (now.secondsSince({window.BeginTicks}) >= window.MaxTimeOutSec) window.NumberOfShowAds = 0;
    return window.NumberOfShowAds < window.MaxCountOfShowAds;
}

void DataManager::ShowAdsVideo(const std::string& placement, std::string_view windowKey,
                               RewardedVideoAdsCallBackDelegate callback, std::function<void()> onFailure) {
    if (!advertsWork()) return callIfSet(onFailure);

    ShowAdsType& window = lookUp(Dictionary_ShowAds, windowKey);
    window.BeginTicks = DateTime::now().ticks;
    window.NumberOfShowAds = saturatingAdd(window.NumberOfShowAds, 1);
    if (!adverts().hasContent(placement)) return callIfSet(onFailure);

    adverts().show(placement,
                   [callback = std::move(callback), onFailure = std::move(onFailure)](AdvertOutcome outcome) {
                       switch (outcome) {
                           case AdvertOutcome::Finished: return callIfSet(callback, ADS_RESULT::Finished);
                           case AdvertOutcome::Skipped: return callIfSet(callback, ADS_RESULT::Skipped);
                           case AdvertOutcome::Failed: return callIfSet(onFailure);
                       }
                   });
}

}  // namespace ember
