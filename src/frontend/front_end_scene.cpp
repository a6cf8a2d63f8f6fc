/*
 * Gives front-end scenes their shared course. enter() starts a scene's set-up routine, which can
 * await awaitDataManager() before it uses the texts. The fades run as routines on the black image,
 * towards 0 to uncover the scene and towards 1 to cover it.
 */
#include "frontend/front_end_scene.h"

#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/ui/image.h"
#include "services/analytics.h"

namespace ember {

Routine FrontEndScene::awaitDataManager() {
    dataManager = DataManager::findOrCreate(DataManagerTemplate);
    while (!dataManager->isStarted()) co_await nextFrame();
    // Set only after the wait, so a scene must not follow this pointer earlier.
    Dictionary_Lang = &dataManager->Dictionary_Languages;
}

void FrontEndScene::enter(const std::string& screenName, Routine setUp) {
    gameTime().scale = 1;
    startRoutine(std::move(setUp));
    analytics().screenVisit(screenName);
}

bool FrontEndScene::wasBackKeyReleased() {
    return input().wasReleased(Key::Escape);
}

void FrontEndScene::fadeIn() {
    startRoutine(DataManager::FadeTransitionScene(ImageBlackBackground, 0));
}

void FrontEndScene::fadeOutTo(std::string sceneName) {
    // The second click of a double click must not act again.
    ImageBlackBackground->raycastTarget = true;
    startRoutine(DataManager::FadeTransitionScene(ImageBlackBackground, 1, std::move(sceneName)));
}

}  // namespace ember
