// An action log, as the store may hold it: split into lines, each read as a record and checked for replay.

#include "fuzz/fuzz_target.h"
#include "level/saves/game_log.h"
#include "level/saves/replay.h"

using namespace ember;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    for (const std::string& line : GameLogText::split(asText(bytes, size))) {
        takesOrRefuses([&] {
            const GameLogBase record = GameLogBase::fromLine(line);
            // Every number reads back exactly.
            if (!(GameLogBase::fromLine(record.toLine()) == record)) __builtin_trap();
            checkReplayable(record);
        });
    }
    return 0;
}
