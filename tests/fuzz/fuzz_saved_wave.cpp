// A saved wave, as the store may hold it after anything: read as a level that knows some strikes and towers.

#include "fuzz/fuzz_target.h"
#include "level/saves/saved_wave.h"

using namespace ember;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text = asText(bytes, size);
    // Names of an even length count as known, so that both paths are taken.
    const auto known = [](const std::string& name) { return name.size() % 2 == 0; };
    const SaveGameXml::Reader reader{.waveCount = 20, .knowsStrike = known, .knowsTower = known, .towerHasBody = known};
    takesOrRefuses([&] { SaveGameXml::ownerOf(text); });
    takesOrRefuses([&] {
        // Whatever reads must write, and read back the same.
        const SavedWave saved = SaveGameXml::read(text, reader);
        const SavedWave again = SaveGameXml::read(SaveGameXml::write(saved), reader);
        if (SaveGameXml::write(again) != SaveGameXml::write(saved)) __builtin_trap();
    });
    return 0;
}
