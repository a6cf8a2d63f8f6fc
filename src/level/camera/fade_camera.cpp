/*
 * Creation hangs the object on a camera, takes the first renderer's material and, for a start of 0
 * or 1, launches the routine that steps that material's alpha at the end of each frame and finally
 * destroys the object.
 */
#include "level/camera/fade_camera.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace ember {

void FadeCamera::onCreate() {
    Object* camera = world().findByTag("PanelCamera");
    object().setParent(camera ? camera : world().findByTag("MainCamera"), false);
    object().setLocalPosition3({0, 10, 0});
    object().setLocalRotation(fromEuler({-90, 0, 0}));
    object().setLocalScale(30);

    const auto renderers = object().findAllBelow<Renderer>();
    if (renderers.empty() || !renderers.front()->material) throw std::logic_error("There is no material to fade");
    material_ = renderers.front()->material;
    material_->color = Color::white().withAlpha(static_cast<float>(alphaStart));
    if (alphaStart == 0 || alphaStart == 1) startRoutine(Blackout(alphaStart == 1));
}

Routine FadeCamera::Blackout(bool inverse) {
    constexpr float step = 0.05f;
    for (Color color = material_->color; inverse ? color.a > 0 : color.a < 1; material_->color = color) {
        co_await endOfFrame();
        color.a += inverse ? -step : step;
    }
    // The last step was written after its frame had been drawn, so one more frame passes to show
    // it.
    co_await endOfFrame();
    object().destroy();
}

}  // namespace ember
