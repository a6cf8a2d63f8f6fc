/*
 * Waits for the data manager to start, then copies its FPS figure to the label again and again,
 * pausing for updateInterval between writes.
 */
#include "frontend/helpers/frames_per_second.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/device/system_info.h"
#include "engine/scene/scene.h"
#include "engine/text/culture.h"
#include "engine/ui/label.h"

namespace ember {

void FramesPerSecond::onStart() {
    textMesh = object().find<Label>();
    if (textMesh) startRoutine(display());
}

Routine FramesPerSecond::display() {
    // The pointer is tested first, because the manager may not exist yet.
    co_await until([] { return Managers::dataManager && Managers::dataManager->isStarted(); });
    while (true) {
        textMesh->text = formatFixed(Managers::dataManager->FPS, 2, systemInfo().cultureName);
        co_await gameSeconds(updateInterval);
    }
}

}  // namespace ember
