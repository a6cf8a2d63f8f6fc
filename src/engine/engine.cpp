#include "engine/engine.h"

#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace ember {

Engine::Engine(Setup setup)
    : screen_(setup.screenSize), time_(std::move(setup.wallClock)), random_(setup.seed), mixer_(setup.audio) {}

void Engine::frame(float realSeconds, Graphics* graphics) {
    world_.beginFrame(realSeconds);
    input_.beginFrame(realSeconds);
    events_.update();
    world_.update();
    mixer_.update(realSeconds);
    if (graphics) graphics->draw(compose());
    world_.endFrame();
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
    world_.notifyQuit();
    world_.clear();
}

}  // namespace ember
