// A level's wave document, which may come from anywhere.

#include "fuzz/fuzz_target.h"
#include "level/waves/wave_document.h"

using namespace ember;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    takesOrRefuses([&] { parseWaveDocument(asText(bytes, size)); });
    return 0;
}
