#include "support/test_game.h"

#include "engine/format/json.h"
#include "engine/format/parse.h"
#include "engine/storage/files.h"
#include "scenes/data_manager_template.h"
#include "scenes/scenes.h"

namespace ember {

TestGame::TestGame(const TestSetup& setup) : TestEngine(setup) {
    registerScenes(services_);
}

TestGame::~TestGame() {
    engine().shutDown();
}

DataManager& TestGame::data() {
    DataManager& manager = unstartedData();
    if (manager.status == ManagerStatus::Shutdown) frame();
    if (!manager.isStarted()) throw std::runtime_error("The data manager did not start");
    return manager;
}

DataManager& TestGame::unstartedData() {
    return DataManager::findOrCreate(dataManagerTemplate());
}

void TestGame::replaceDocument(TextAsset DataManager::*document, std::string text) {
    DataManager& manager = unstartedData();
    const std::string name = (manager.*document).name();
    manager.expectedDigests[name] = DataManager::GenerateHashStringNoID(text);
    manager.*document = TextAsset(name, std::move(text));
}

void TestGame::openScene(const std::string& name) {
    world().loadScene(name);
    frames(2);
}

std::vector<std::string> TestGame::events(std::string_view name) const {
    const auto file = profile() / "analytics.jsonl";
    const std::string lines = exists(file) ? readFile(file) : "";

    std::vector<std::string> found;
    for (const std::string_view line : split(lines, '\n')) {
        if (line.empty()) continue;
        const Json event = parseJson(line);
        if (event.at("event") == name) found.push_back(writeJson(event.at("parameters")));
    }
    return found;
}

}  // namespace ember
