#include "core/fatal_error.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/folders.h"

namespace ember {

void quitBecauseOf(std::string_view document, std::string_view reason) {
    if (hasFailed()) return;
    // Not from the language table, which may be the very thing that failed.
    const std::string message =
        fmt::format("The game cannot go on, because {} could not be loaded.\n{}\nYour profile is in {}", document,
                    reason, folders().profile.string());
    logError("{}", message);
    world().quit(1, message);
}

bool hasFailed() {
    return world().exit() && world().exit()->code != 0;
}

}  // namespace ember
