/*
 * Decides whether an advert comes before the level, shows it, reports how it went and loads the
 * game scene. `Init` waits for the data manager, which everything after it uses, then either goes
 * straight on or calls `showAdvert`, whose callbacks lead to `finish`.
 */
#include "frontend/ads_show_scene.h"

#include "engine/scene/world.h"
#include "services/adverts.h"
#include "services/analytics.h"

namespace ember {
namespace {

constexpr char windowKey[] = "ads_ll_12";

const std::string& placementOf(const DataManager& data) {
    return lookUp(lookUp(data.Dictionary_Price, "LOAD_LEVEL"), "ads");
}

int levelNumberOf(const DataManager& data) {
    return data.GetLevelNumber(data.UserData.CurrentLevelName);
}

Analytics::Advert reportedAdvert() {
    return {.rewarded = false, .network = adverts().network(), .placement = "video"};
}

}  // namespace

bool AdsShowScene::isAdvertDue(DataManager& data) {
    return data.isShowAdsVideo(placementOf(data), windowKey);
}

Routine AdsShowScene::Init() {
    co_await awaitDataManager();
    co_await gameSeconds(0.3f);
    isAdvertDue(*dataManager) ? showAdvert() : goOn();
}

void AdsShowScene::showAdvert() {
    analytics().adStart(reportedAdvert(), {{"Level", levelNumberOf(*dataManager)}, {"Coins", dataManager->GetCoins()}});
    // The advert may outlast this scene, so the callback holds a `Ref` and does nothing once that
    // is empty.
    const auto onEnd = [self = Ref(this)](ADS_RESULT result) {
        if (self) self->finish(result);
    };
    // The second callback turns into an `Error` result, so that both take the same way out through
    // `finish`.
    dataManager->ShowAdsVideo(placementOf(*dataManager), windowKey, onEnd, [onEnd] { onEnd(ADS_RESULT::Error); });
}

void AdsShowScene::finish(ADS_RESULT result) {
    // First, so that a store that cannot be written does not strand the player here.
    goOn();
    // The window's record is saved whatever the result, so a skipped or failed advert is written
    // back too.
    if (const auto* window = findIn(DataManager::Dictionary_ShowAds, windowKey))
        dataManager->SaveStoreRecord(windowKey, window->toJson());

    const AnalyticsParameters parameters{{"Level", levelNumberOf(*dataManager)},
                                         {"Difficulty", dataManager->UserData.SelectedDifficulty},
                                         {"Coins", dataManager->GetCoins()}};
    // An `Error` matches neither line: such an advert is reported as started, with no event for
    // its end.
    if (result == ADS_RESULT::Finished) analytics().adComplete(reportedAdvert(), parameters);
    if (result == ADS_RESULT::Skipped) analytics().adSkip(reportedAdvert(), parameters);
}

void AdsShowScene::goOn() const {
    world().loadScene(dataManager->LoadGameSceneName);
}

}  // namespace ember
