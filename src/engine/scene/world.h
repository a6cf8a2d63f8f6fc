#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/template.h"

namespace ember {

struct SceneRecipe {
    /// Creates the scene's objects. Their creation hooks run when it has returned.
    std::function<void()> build;
    /// Slow work that a background load does ahead, one piece a frame. What a piece returns is kept alive until the
    /// scene is built.
    std::vector<std::function<std::shared_ptr<const void>()>> preloads;
};

/// A scene that is loading in the background.
struct SceneLoad {
    /// Where `progress` stands when only the activation is left.
    static constexpr float ready = 0.9f;

    float progress = 0;
    /// While false, the loaded scene waits and the present one goes on.
    bool allowActivation = true;

    bool isDone() const { return progress >= 1; }
};

/// Owns every object, holds one scene at a time and runs the phases of a frame.
class World : public Current<World> {
public:
    explicit World(GameTime& time) : time_(time) {}
    ~World();

    void addScene(const std::string& name, SceneRecipe recipe);
    /// For a scene that exists already.
    void replaceScene(const std::string& name, SceneRecipe recipe) { lookUp(scenes_, name) = std::move(recipe); }
    bool hasScene(std::string_view name) const { return scenes_.contains(name); }
    std::vector<std::string> sceneNames() const;
    const std::string& activeScene() const { return activeScene_; }
    /// Replaces the present scene at the end of the frame. An unknown name throws.
    void loadScene(const std::string& name);
    std::shared_ptr<SceneLoad> loadSceneInBackground(const std::string& name);

    /// These find only objects that are active in the hierarchy, the oldest first.
    Object* findByTag(std::string_view tag) const;
    Object* findByName(std::string_view name) const;
    std::vector<Object*> findAllByTag(std::string_view tag) const;
    std::span<const std::unique_ptr<Object>> objects() const { return objects_; }

    /// Calls back at the start of the next frame: how services answer.
    void post(std::function<void()> callback);
    /// Where an action between two fixed steps falls.
    enum class Between {
        /// Once every hook and routine of a step is done.
        AfterStep,
        /// Just before a step that is due, where a player's input falls, so for what acts as the player would; what it
        /// creates takes part in the step.
        BeforeStep
    };
    /// Called between fixed steps, at both places, for as long as its owner lives, until it is replaced.
    void actBetweenSteps(Component& owner, std::function<void(Between)> action) {
        betweenSteps_ = {owner, std::move(action)};
    }
    /// From now on its fixed-step hook runs after those of the components made so far, as a new one's would, and not in
    /// a round that has begun: for what is taken up again from a pool, so that the order in which things step does not
    /// depend on which of them were made before.
    void stepAsNew(Component& component);
    /// Called as each fixed step begins, after the opener, until it is replaced; empty for none. For a tool that
    /// watches a game tick by tick and changes nothing, whatever order its objects were made in.
    void watchSteps(std::function<void()> watcher) { stepWatcher_ = std::move(watcher); }

    /// Asks the program to end after this frame. The first failure's code and message are the ones that stay.
    void quit(int exitCode = 0, std::string message = {});
    struct Exit {
        int code = 0;
        /// What to tell the player about a failure.
        std::string message;
    };
    const std::optional<Exit>& exit() const { return exit_; }
    /// Whether some component has yet to run its start hook, which the next frame runs.
    bool startsPending() const { return startsPending_; }

    // A frame, in this order. The engine delivers input after the first call and draws before the last.

    /// Advances the clocks and makes the posted callbacks.
    void beginFrame(float realSeconds);
    /// Start hooks, fixed steps, frame hooks, routines, animation and late hooks.
    void update();
    /// Only the first part of `update`: the start hooks and the fixed steps that are due.
    void runFixedSteps();
    void runDrawHooks();
    /// End-of-frame routines, destruction and the change of scene.
    void endFrame();

    void notifyPause(bool paused);
    void notifyQuit();
    /// Destroys everything, also what is kept across scenes.
    void clear();

private:
    friend class Component;
    friend class Object;
    friend Object& createObject(std::string, Vec2);
    friend Object& instantiate(const Template&, Vec2, float);
    friend Object& instantiate(const Template&, Object&);

    struct Doom {
        Ref<Object> object;
        double dueAt;
    };

    struct BackgroundLoad {
        std::string scene;
        std::shared_ptr<SceneLoad> state;
        std::vector<std::shared_ptr<const void>> preloaded;
    };

    Object& create(std::string name);
    void enrol(Component& component);
    /// Holds back the creation hooks of what `builder` adds until it has returned.
    void build(const std::function<void()>& builder);
    void build(const Template& recipe, Object& root);

    template <void (Component::*Call)()>
    void run(Component::Hook hook);
    /// The list of fixed-step hooks that the component's rank puts it in.
    std::vector<Component*>& steppersOf(const Component& component);
    template <void (Component::*Call)()>
    void run(const std::vector<Component*>& components);
    void runPendingStarts();
    template <class Action>
    void forEachLiveComponent(Action action);

    void destroyDoomed();
    void condemn(Object& object);
    void condemn(Component& component);
    void buryCondemned();

    void advanceBackgroundLoad();
    void changeScene();

    GameTime& time_;
    std::vector<std::unique_ptr<Object>> objects_;
    Scheduler scheduler_;
    std::array<std::vector<Component*>, Component::hookCount> hooked_;
    /// `stepAsNew` has left gaps in the lists of fixed-step hooks.
    bool hasStepGaps_ = false;
    /// The fixed-step hooks that run before and after those of `hooked_`.
    std::vector<Component*> firstSteppers_;
    std::vector<Component*> lastSteppers_;
    bool startsPending_ = false;

    /// The components that the innermost running builder has added.
    std::vector<Component*>* uncreated_ = nullptr;

    std::vector<Doom> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Object*> condemnedObjects_;
    std::vector<Component*> condemnedComponents_;

    OrderedMap<std::string, SceneRecipe> scenes_;
    std::string activeScene_;
    std::optional<std::string> nextScene_;
    std::optional<BackgroundLoad> backgroundLoad_;

    std::vector<std::function<void()>> posted_;
    void callBetweenSteps(Between where);

    struct BetweenSteps {
        Ref<Component> owner;
        std::function<void(Between)> action;
    } betweenSteps_;
    std::function<void()> stepWatcher_;
    std::optional<Exit> exit_;
};

inline World& world() {
    return World::current();
}

/// Makes an empty root object in the present scene.
Object& createObject(std::string name, Vec2 position = {});

}  // namespace ember
