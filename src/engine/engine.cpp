/*
 * Advances input, interface events, world and sound in a fixed order, then composes the picture
 * from the state they leave. Whether the list is drawn again depends on drawn_, which holds the
 * last one.
 */
#include "engine/engine.h"

#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace ember {

Engine::Engine(Setup setup)
    : screen_(setup.screenSize), time_(std::move(setup.wallClock)), random_(setup.seed), mixer_(setup.audio) {}

bool Engine::frame(float realSeconds, Graphics* graphics, Repeats repeats) {
    world_.beginFrame(realSeconds);
    input_.beginFrame(realSeconds);
    events_.update();
    world_.update();
    mixer_.update(realSeconds);
    const bool draws = graphics && draw(*graphics, repeats);
    world_.endFrame();
    return draws;
}

bool Engine::draw(Graphics& graphics, Repeats repeats) {
    const DrawList& list = compose();
    if (repeats == Repeats::Skip && drawn_.shows(list)) return false;
    graphics.draw(list);
    // Without skipping, nothing is remembered, so the first frame after a change to Skip is drawn.
    if (repeats == Repeats::Skip)
        drawn_.remember(list);
    else
        drawn_.forget();
    return true;
}

const DrawList& Engine::compose() {
    return compositor_.compose(screen_.size);
}

void Engine::decodePicturesAhead() {
    for (const DrawList::Batch& batch : compose().batches()) batch.texture->decodeAhead();
}

void Engine::setPaused(bool paused) {
    if (paused) input_.releaseAll();
    world_.notifyPause(paused);
}

void Engine::shutDown() {
    // The hooks run first, while the world still has its objects.
    world_.notifyQuit();
    world_.clear();
}

}  // namespace ember
