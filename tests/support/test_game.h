#pragma once

#include <string>

#include "core/data_manager.h"
#include "services/local_services.h"
#include "support/test_engine.h"

namespace ember {

class EngineLevel;
class Tower;

/// The whole game, headless: the engine with the local services and every scene. It begins with no scene loaded.
class TestGame : public TestEngine {
public:
    explicit TestGame(const TestSetup& setup = {});
    /// Ends the game as closing its window does.
    ~TestGame();

    /// In that scene, with the data manager Started beforehand, as if the player had come from another scene.
    static TestGame inScene(const std::string& name, const TestSetup& setup = {}) { return {name, setup}; }

    /// In that shipped level, ready for the first wave. Tests of the rules use `TestBattle` instead.
    static TestGame inLevel(const std::string& name, const TestSetup& setup = {}) { return {setup, name}; }

    LocalServices& services() { return services_; }

    /// The data manager, Started. The first call makes it and runs its first frame.
    DataManager& data();
    /// The data manager before its first frame, to be given other documents.
    DataManager& unstartedData();
    /// Gives it a document under the name of the one that it replaces, and vouches for its digest.
    void replaceDocument(TextAsset DataManager::*document, std::string text);

    /// Loads the scene and runs its first frame.
    void openScene(const std::string& name);

    /// Starts a level as the map does, at the selected difficulty, and waits for it.
    void openLevel(const std::string& name);
    /// Waits until a level that is being loaded has started, faded in and opened its bars.
    void waitForLevel();
    EngineLevel& level() const;
    /// A tower that is free of charge and has begun to be built.
    Tower& place(const std::string& kind, Vec2 position);

    /// The parameters, as JSON, of each analytics event of that name so far.
    std::vector<std::string> events(std::string_view name) const;

private:
    TestGame(const std::string& scene, const TestSetup& setup) : TestGame(setup) {
        data();
        openScene(scene);
    }
    TestGame(const TestSetup& setup, const std::string& level) : TestGame(setup) { openLevel(level); }

    LocalServices services_;
};

}  // namespace ember
