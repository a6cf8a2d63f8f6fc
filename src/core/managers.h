#pragma once

#include <vector>

#include "core/game_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ember {

class DataLevel;
class DataManager;
class EngineAudio;
class EngineLevel;
class EngineShop;
class EngineStrike;
class EngineTower;

/// Finds a level scene's managers by their objects' tags and starts them in order. Through its references the battle's
/// classes reach one another; they turn empty when the level is left, except for the data manager's.
class Managers : public Component {
public:
    static inline Ref<DataManager> dataManager;
    static inline Ref<DataLevel> dataLevel;
    static inline Ref<EngineLevel> engineLevel;
    static inline Ref<EngineStrike> engineStrike;
    static inline Ref<EngineTower> engineTower;
    static inline Ref<EngineAudio> engineAudio;
    static inline Ref<EngineShop> engineShop;

    /// The running flag: the last answer of `isGameWork`, for the loops that run every step.
    static inline bool isGameWork_cached = false;
    /// Whether a level is started and neither loading, paused, in its options nor lost. Whoever changes that calls it.
    static bool isGameWork();

    /// Used when the level scene is the first scene of the program.
    Template DataManagerTemplate;

    void onCreate() override;

private:
    void locateLevelManagers();
    Routine startManagers();

    std::vector<Ref<IGameManager>> _startSequence;
    bool isCreateDataManager = false;
};

/// False also for a manager that is not there.
template <class Manager>
bool hasStarted(const Ref<Manager>& manager) {
    return manager && manager->isStarted();
}

}  // namespace ember
