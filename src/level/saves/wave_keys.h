#pragma once

#include <string>
#include <string_view>

#include "core/data_manager.h"

namespace ember {

/// Where the store keeps one wave of a level, at the selected difficulty.
struct WaveKeys {
    WaveKeys(std::string_view level, int wave)
        : save(DataManager::instance().GetLevelSaveName(level, wave)),
          date(save + EngineDefine::DATETIME_SAVEGAME),
          health(save + EngineDefine::HEALTH_SAVEGAME),
          log(DataManager::instance().GetLevelLogName(level, wave)),
          lastWave(DataManager::instance().GetLevelSaveName(level) + EngineDefine::LAST_WAVE_SAVEGAME) {}

    std::string save, date, health, log;
    /// Shared by the level's waves: the number of the one that was saved last.
    std::string lastWave;
};

/// Spares the store the flush that every deletion costs.
inline void deleteIfStored(const std::string& key) {
    if (DataManager::instance().CheckStoreRecord(key)) DataManager::instance().DeleteStoreRecord(key);
}

}  // namespace ember
