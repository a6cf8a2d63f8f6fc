#pragma once

#include <string_view>

#include "core/data_manager.h"
#include "level/saves/saved_wave.h"

namespace ember {

/// The number of the level's last saved wave, 0 for none, read through the game's checks as the next start reads it.
int lastSavedWave(DataManager& data, std::string_view level);
/// That saved wave of the level, read through the game's checks. Throws where there is none.
SavedWave savedWave(DataManager& data, std::string_view level, int wave);

}  // namespace ember
