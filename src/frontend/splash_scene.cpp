/*
 * Fits the wallpaper to the screen, settles the language and moves on to the menu after a pause.
 * Init prefers the stored language, then the system's if the game has it, and otherwise hands over
 * to LanguageScene.
 */
#include "frontend/splash_scene.h"

#include "engine/device/system_info.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/store.h"
#include "engine/ui/rect_transform.h"
#include "frontend/language_scene.h"

namespace ember {
namespace {

constexpr float secondsShown = 5;

struct WallpaperFit {
    double fromAspect;
    float y;
    Vec2 size;
};

// Must stay sorted from wide to narrow, since the first row whose fromAspect is reached wins:
// 16:9, about 1.78, misses 1.8 and takes the 1.7 row. The 0 in the last row catches the narrower
// screens.
constexpr std::array<WallpaperFit, 4> wallpaperFits{{
    {1.8, -60, {1360, 1360}},
    {1.7, -30, {1284, 1297}},
    {1.6, 0, {1284, 1156}},
    {0, 0, {1284, 1090}},
}};

}  // namespace

void SplashScene::onStart() {
    fitWallpaper();
    startRoutine(Init());
}

void SplashScene::fitWallpaper() {
    const double aspect = Camera::main()->aspect();
    for (const WallpaperFit& fit : wallpaperFits) {
        if (aspect < fit.fromAspect) continue;
        Wallpaper->setLocalPosition3({0, fit.y, 0});
        WallpaperTr->setSizeDelta(fit.size);
        return;
    }
}

Routine SplashScene::Init() {
    co_await awaitDataManager();

    std::string language = store().getString(DataManagerDefine::STR_LANGUAGE_SELECTED);
    if (language.empty()) {
        language = systemInfo().language;
        if (!hasLanguage(*dataManager, language)) {
            world().loadScene("LanguageScene");
            // Without this the routine would go on to choose a language the game lacks.
            co_return;
        }
    }
    chooseLanguage(*dataManager, language);

    fadeIn();
    co_await gameSeconds(secondsShown);
    fadeOutTo("MenuScene");
}

}  // namespace ember
