/*
 * Offers four answers about the game and leads each to the store page, a letter or straight on.
 * onStart notes the visit, then Init waits for the data manager, sets the texts and fades in.
 * Apart from the improvement letter, the answers and the back key leave through EndScene.
 */
#include "frontend/rate_scene.h"

#include "engine/device/system_info.h"
#include "engine/storage/store.h"
#include "engine/ui/label.h"
#include "services/settings.h"

namespace ember {

void RateScene::onStart() {
    // Written before Init waits for anything, so leaving without an answer counts as a visit too.
    store().setInt("rate_game", 1);
    enter("RateScene", Init());
}

Routine RateScene::Init() {
    co_await awaitDataManager();
    InitLang();
    fadeIn();
}

void RateScene::InitLang() {
    labelInfo1->text = text("LABEL_RATE");
    LABEL_RATE_BUTTON_IMPROVEMENT->text = text("LABEL_RATE_BUTTON_IMPROVEMENT");
    LABEL_RATE_BUTTON_QUESTIONS->text = text("LABEL_RATE_BUTTON_QUESTIONS");
    LABEL_RATE_BUTTON_NO_THANKS->text = text("LABEL_RATE_BUTTON_NO_THANKS");
    LABEL_RATE_BUTTON_I_LIKE_IT->text = text("LABEL_RATE_BUTTON_I_LIKE_IT");
}

void RateScene::onFrame() {
    if (wasBackKeyReleased()) EndScene();
}

void RateScene::ButtonClick_I_LIKE_IT() {
    openAddress(settings().storePage);
    EndScene();
}

void RateScene::ButtonClick_QUESTIONS() {
    SendEmail(settings().supportAddress, "Questions and suggestions", systemInfo().operatingSystem);
    EndScene();
}

void RateScene::ButtonClick_IMPROVEMENT() {
    SendEmail(settings().supportAddress, "It needs improvement - " + systemInfo().productName,
              deviceReport(dataManager->GetCoins()));
    fadeOutTo("LevelScene");
}

void RateScene::EndScene() {
    // LevelScene is the fallback when no scene name is stored.
    fadeOutTo(store().getString("rate_scene", "LevelScene"));
}

}  // namespace ember
