/*
 * Reads wave saves back from the game's store, so that a trial can compare what survived with what
 * it expects.
 */
#include "robustness/stored_waves.h"

#include "engine/format/parse.h"
#include "level/saves/wave_keys.h"

namespace ember {

int lastSavedWave(DataManager& data, std::string_view level) {
    const std::string text = data.LoadStoreRecord(WaveKeys(level, 1).lastWave, "");
    if (text.empty()) return 0;
    // So 0 only ever means no record: "7" gives 7, while "0", "-3" or "abc" throws.
    if (const auto wave = parseInt(text); wave && *wave > 0) return *wave;
    throw std::runtime_error("The number of the last saved wave is " + text);
}

SavedWave savedWave(DataManager& data, std::string_view level, int wave) {
    // Towers and strikes are passed over: only the counters matter here.
    const SaveGameXml::Reader anyLevel{.waveCount = 1000,
                                       .knowsStrike = [](const std::string&) { return false; },
                                       .knowsTower = [](const std::string&) { return false; },
                                       .towerHasBody = [](const std::string&) { return false; }};
    // A missing record reaches the reader as empty text.
    return SaveGameXml::read(data.LoadStoreRecord(WaveKeys(level, wave).save, ""), anyLevel);
}

}  // namespace ember
