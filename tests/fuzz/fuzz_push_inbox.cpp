// A file in the push inbox, as anything may leave it there: the started game opens it as a notification, which may
// grant gifts. A malformed one is to be refused with a warning, never an error.

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "fuzz/fuzz_target.h"
#include "services/local/local_push.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

using namespace ember;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static int errors = 0;
    // Never ended: the engine's own statics may go before it at the exit.
    [[maybe_unused]] static const Log& countingErrors = *new Log([](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && ++errors == 1) fmt::print(stderr, "{}\n", message);
    });
    // The profile, unlike the game, is removed at the exit.
    static const TempFolder profile;
    static TestGame& game = *new TestGame({.profile = profile.path()});
    static DataManager& data = game.data();
    static int count = 0;

    const std::filesystem::path file = game.profile() / "push" / fmt::format("{}.json", ++count);
    writeFile(file, asText(bytes, size));
    game.wait(2 * LocalPush::lookInterval);
    if (errors > 0) __builtin_trap();
    // A refused file stays in the inbox.
    std::filesystem::remove(file);
    data.UserData = {};
    return 0;
}
