/*
 * Rebuilds one draw list on each call, the sorted renderers first and the overlay last.
 */
#include "engine/render/compositor.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace ember {

const DrawList& Compositor::compose(Vec2 screenSize) {
    // Runs before the camera is read, so a hook that moves it still affects this frame.
    world().runDrawHooks();

    const Camera* camera = Camera::main();
    const View view = camera ? camera->view(screenSize) : View{screenSize};
    list_.begin(screenSize, camera ? camera->background : Color::black());

    sortLiveRenderers();
    for (const Entry& entry : sorted_) entry.renderer->guarded([&] { entry.renderer->draw(list_, view); });
    overlay_.draw(list_, view);
    return list_;
}

void Compositor::sortLiveRenderers() {
    sorted_.clear();
    for (Renderer* renderer : Renderer::all_)
        if (renderer->isLive())
            sorted_.push_back({renderer->sortingLayer, renderer->sortingOrder, renderer->serial_, renderer});
    // Layer outranks order and order outranks serial: {0, 5, 9} precedes {1, 0, 2}.
    std::sort(sorted_.begin(), sorted_.end());
}

}  // namespace ember
