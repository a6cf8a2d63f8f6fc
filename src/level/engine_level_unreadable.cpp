#include "core/data_level.h"
#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "engine/storage/text_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/engine_level.h"

namespace ember {

bool EngineLevel::readOwnDocument(const TextAsset& document, const std::function<void(std::string_view)>& read) {
    try {
        read(document.text());
        return true;
    } catch (const std::exception& error) {
        const std::string file = document && !document.path().empty() ? resources().path(document.path()).string()
                                                                      : std::string("one of its documents");
        // Not from the language table: it names a file and a fault, for whoever looks into it.
        unreadable_ = fmt::format("{} cannot be played, because its file {} cannot be read.\n{}", CurrentLevelName,
                                  file, error.what());
        logError("{}", unreadable_);
        return false;
    }
}

Routine EngineLevel::tellUnreadable() {
    label_Unreadable->text = unreadable_;
    Panel_Unreadable->setActive(true);
    // Over the black of the fade, which stays: nothing of the level is ready to be seen.
    ImageBlackBackground->raycastTarget = false;
    // Read from the clock, not summed from frame times: those are capped, and a game left alone draws few and long
    // frames.
    const double until = gameTime().preciseRealNow() + UnreadableNoticeSeconds;
    while (gameTime().preciseRealNow() < until && Panel_Unreadable->isActive()) {
        if (input().wasReleased(Key::Escape)) break;
        co_await nextFrame();
    }
    if (Panel_Unreadable->isActive()) ButtonClick_LeaveUnreadable();
}

void EngineLevel::ButtonClick_LeaveUnreadable() {
    Panel_Unreadable->setActive(false);
    Managers::dataManager->isContinueLoadLevel = false;
    leaveFor("LevelScene");
}

}  // namespace ember
