#pragma once

#include "frontend/front_end_scene.h"

namespace ember {

class RectTransform;

/// The first scene. It settles the language, or has the player choose one, and leads to the menu.
class SplashScene : public FrontEndScene {
public:
    Ref<Object> Wallpaper;
    Ref<RectTransform> WallpaperTr;

    void onStart() override;

private:
    void fitWallpaper();
    Routine Init();
};

}  // namespace ember
