// The inventory's files, as anything may leave them in the data folder: an item file and, after a zero byte, the
// state file. The inventory scene loads them; what it cannot read it logs and passes over.

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "frontend/inventory/inventory_manager.h"
#include "fuzz/fuzz_target.h"
#include "scenes/workbench/workbench_scenes.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

using namespace ember;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // What it logs for a malformed file is no fault, and would only drown the fuzzer's report.
    [[maybe_unused]] static const Log& quiet = *new Log([](LogLevel, std::string_view) {});
    static TempFolder data;
    // Never ended: the engine's own statics may go before it at the exit.
    static TestEngine& game = *new TestEngine({.profile = (data / "profile")});
    static const std::filesystem::path library = data.path().string() + InventoryManager::DIRECTORY_PATH_TO_LIBRARY;
    static const bool ready = [] {
        folders().data = data.path();
        makeFolder(library);
        registerWorkbenchScenes({});
        return true;
    }();
    (void)ready;

    const std::string_view text = asText(bytes, size);
    const auto split = text.find('\0');
    writeFile(library / "Item.xml", text.substr(0, split));
    const std::filesystem::path state = data / InventoryManager::INVENTARY_STATE_FILENAME;
    if (split == text.npos)
        std::filesystem::remove(state);
    else
        writeFile(state, text.substr(split + 1));
    world().loadScene("InventoryManager");
    game.frames(2);
    return 0;
}
