/*
 * Requests for a scene are only recorded here, in `nextScene_` or, with a handle for the caller,
 * in `backgroundLoad_`. A background load takes one step per call of `advanceBackgroundLoad` and
 * ends by setting the same `nextScene_`. `changeScene` then buries the old scene's objects before
 * it builds the new ones.
 */
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace ember {

void World::addScene(const std::string& name, SceneRecipe recipe) {
    insertNew(scenes_, name, std::move(recipe));
}

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : scenes_) names.push_back(name);
    return names;
}

void World::loadScene(const std::string& name) {
    if (!hasScene(name)) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    nextScene_ = name;
}

std::shared_ptr<SceneLoad> World::loadSceneInBackground(const std::string& name) {
    if (!hasScene(name)) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    backgroundLoad_ = {name, std::make_shared<SceneLoad>()};
    return backgroundLoad_->state;
}

void World::advanceBackgroundLoad() {
    // A direct request that is already waiting goes first, and `changeScene` then drops this load.
    if (!backgroundLoad_ || nextScene_) return;
    auto& [scene, state, preloaded] = *backgroundLoad_;
    const auto& preloads = lookUp(scenes_, scene).preloads;

    if (preloaded.size() < preloads.size()) {
        try {
            preloaded.push_back(preloads[preloaded.size()]());
        } catch (const std::exception&) {
            preloaded.emplace_back();  // building the scene meets the same error, and reports it
        }
        // The extra one in the divisor keeps progress below `ready` until the next call: three
        // preloads give 1/4, 2/4 and 3/4 of it.
        state->progress = SceneLoad::ready * static_cast<float>(preloaded.size()) / (preloads.size() + 1);
    } else if (state->progress < SceneLoad::ready) {
        state->progress = SceneLoad::ready;
    } else if (state->allowActivation) {
        state->progress = 1;
        nextScene_ = scene;
    }
}

void World::changeScene() {
    // Needs a waiting request. Emptied first, so that a request made during the build stays for
    // the next change.
    const std::string name = *std::exchange(nextScene_, std::nullopt);
    // Holds what was preloaded until the build is over.
    const auto keptAlive = std::exchange(backgroundLoad_, std::nullopt);

    const auto condemnScene = [&] {
        for (const auto& object : objects_)
            if (!object->parent_ && !object->persistent_) condemn(*object);
        // Repeated because last hooks may add new root objects.
        return !condemnedObjects_.empty();
    };
    while (condemnScene()) buryCondemned();

    activeScene_ = name;
    time_.sceneLoadedAt_ = time_.now_;
    // Every scene begins on the beat, so that a battle does not depend on the time spent before it.
    time_.unsimulated_ = 0;
    try {
        build(lookUp(scenes_, name).build);
    } catch (const std::exception& error) {
        const auto message = fmt::format("The scene \"{}\" cannot be built: {}", name, error.what());
        logError("{}", message);
        quit(1, message);
    }
}

}  // namespace ember
