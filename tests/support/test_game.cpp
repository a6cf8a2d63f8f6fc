/*
 * Adds the game's services, scenes and data manager to the headless engine. Documents can be
 * replaced while the manager is unstarted; `data` then starts it with one frame. Opening a level
 * names it in the user data, loads its scene and runs frames until the fade is over.
 */
#include "support/test_game.h"

#include "core/managers.h"
#include "engine/format/json.h"
#include "engine/format/parse.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "level/engine_level.h"
#include "scenes/data_manager_template.h"
#include "scenes/scenes.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {

TestGame::TestGame(const TestSetup& setup) : TestEngine(setup) {
    registerScenes(services_);
}

TestGame::~TestGame() {
    // Done here because `services_` is destroyed before the engine in the base class, and the
    // shutdown may still need it.
    engine().shutDown();
}

DataManager& TestGame::data() {
    DataManager& manager = unstartedData();
    // Later calls find the manager started and run no frame.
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
    // The digest is filed under the old name, which the new document keeps, and is computed before
    // `text` is moved away.
    manager.expectedDigests[name] = DataManager::GenerateHashStringNoID(text);
    manager.*document = TextAsset(name, std::move(text));
}

void TestGame::openScene(const std::string& name) {
    world().loadScene(name);
    frames(2);
}

void TestGame::openLevel(const std::string& name) {
    data().UserData.CurrentLevelName = name;
    openScene(name);
    waitForLevel();
}

void TestGame::waitForLevel() {
    const auto isOpen = [this] {
        // The level does not exist until its scene has loaded, so this test has to come before
        // `level()` is used.
        if (!Managers::engineLevel || !level().isStarted()) return false;
        const Image& cover = *level().ImageBlackBackground;
        // A cover that is clear but still a raycast target would swallow the first clicks.
        return !cover.raycastTarget && cover.shownColor().a == 0;
    };
    // By the real clock, because a download does not go by the game's.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!isOpen()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The level did not start");
        frame();
    }
}

EngineLevel& TestGame::level() const {
    return *Managers::engineLevel;
}

Tower& TestGame::place(const std::string& kind, Vec2 position) {
    // Creating the tower may change both sums, so they are noted first and put back afterwards.
    const int money = level().GetMoney();
    const int total = level().MoneyTotal;
    Tower& tower = Managers::engineTower->createTower(kind, position);
    tower.Init();
    Managers::engineTower->TowerCreateHandler(tower, false);
    level().SetMoney(money);
    level().MoneyTotal = total;
    return tower;
}

std::vector<std::string> TestGame::events(std::string_view name) const {
    const auto file = profile() / "analytics.jsonl";
    // No file yet means no events, not a failure.
    const std::string lines = exists(file) ? readFile(file) : "";

    std::vector<std::string> found;
    for (const std::string_view line : split(lines, '\n')) {
        // The text after a final line break is empty and would not parse as JSON.
        if (line.empty()) continue;
        const Json event = parseJson(line);
        if (event.at("event") == name) found.push_back(writeJson(event.at("parameters")));
    }
    return found;
}

}  // namespace ember
