#include "core/managers.h"

#include <algorithm>

#include "core/data_manager.h"
#include "engine/device/system_info.h"
#include "engine/scene/scene.h"

namespace ember {

void Managers::onCreate() {
    isCreateDataManager = world().findByTag(DataManager::objectTag) == nullptr;
    dataManager = DataManager::findOrCreate(DataManagerTemplate);
    locateLevelManagers();
    startRoutine(startManagers());
}

Routine Managers::startManagers() {
    co_await until([] { return !systemInfo().deviceId.empty() && dataManager->isStarted(); });

    // No level map has chosen this level, but the tower, strike and shop managers look it up by that choice.
    if (isCreateDataManager) dataManager->UserData.CurrentLevelName = world().activeScene();

    for (const auto& manager : _startSequence) {
        if (!manager) throw std::logic_error("The scene " + world().activeScene() + " lacks one of a level's managers");
        manager->Startup();
    }
    co_await until([this] { return std::ranges::all_of(_startSequence, &IGameManager::isStarted); });
}

}  // namespace ember
