/*
 * Loads the current level in the background while a percentage climbs in steps. The bar follows
 * the clock rather than the true load progress, and the load is kept from activating until the
 * last step has been shown. onStart picks the number of steps before the routine begins, because
 * LoadGameScene divides by it.
 */
#include "frontend/load_scene.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ember {
namespace {

constexpr int tipCount = 17;
constexpr char firstLevel[] = "Level 01";

}  // namespace

void LoadScene::onStart() {
    rndStepPercent = rng().range(11, 17);
    enter("LoadScene", Init());
}

Routine LoadScene::Init() {
    co_await awaitDataManager();
    InitLang();
    // Needs InitLang first, which fills the tips from index 0.
    labelInfo->text = lookUp(Dictionary_Description, rng().range(0, tipCount));
    showProgress(0);
    fadeIn();
    co_await LoadGameScene();
}

void LoadScene::InitLang() {
    labelLoading->text = text("LABEL_LOADING");
    for (int i = 0; i < tipCount; ++i) Dictionary_Description[i] = text(fmt::format("LABEL_LOADING_INFO_{}", i + 1));
}

Routine LoadScene::LoadGameScene() {
    co_await gameSeconds(0.6f);
    const std::shared_ptr<SceneLoad> asyncLoad = beginLoad();
    asyncLoad->allowActivation = false;

    float currentTimeleft = 0;
    for (int nextStep = 0;;) {
        currentTimeleft += gameTime().delta();
        // Until the load is ready the clock is held just below the minimum. With 3 seconds it
        // falls back to 2.9, a share of about 0.97, so the last step at 1 stays out of reach.
        if (asyncLoad->progress < SceneLoad::ready && currentTimeleft >= MinimumTimeLeftLoading)
            currentTimeleft = MinimumTimeLeftLoading - 0.1f;

        // Eleven steps give 0, 0.1 and so on up to 1. The number of steps must be above 1, or this
        // divides by zero.
        const float progress = static_cast<float>(nextStep) / static_cast<float>(rndStepPercent - 1);
        if (currentTimeleft / MinimumTimeLeftLoading >= progress) {
            showProgress(progress);
            if (++nextStep == rndStepPercent) break;
        }
        co_await nextFrame();
    }
    asyncLoad->allowActivation = true;
}

std::shared_ptr<SceneLoad> LoadScene::beginLoad() {
    std::string& levelName = dataManager->UserData.CurrentLevelName;
    if (!world().hasScene(levelName)) {
        // The reference makes this replace the player's current level too, not just the one loaded
        // now.
        levelName = firstLevel;
        dataManager->ModifyUserData = true;
    }
    if (!world().hasScene(levelName)) throw std::runtime_error("LoadSceneAsync(" + levelName + ") Error");
    return world().loadSceneInBackground(levelName);
}

void LoadScene::showProgress(float progress) const {
    labelPercent->text = fmt::format("{} %", truncateToInt(progress * 100));
    progressBar->fillAmount = progress;
}

}  // namespace ember
