/*
 * Fades the image and label to their peak colours and back, for as long as the store lacks the
 * shop's key at the start.
 */
#include "core/widgets/animate_color_image.h"

#include "core/engine_define.h"
#include "engine/storage/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ember {

void AnimateColorImage::onStart() {
    if (store().has(EngineDefine::ANIMATE_BTN_SHOP))
        setEnabled(false);
    else
        startRoutine(AnimateButton());
}

Routine AnimateColorImage::AnimateButton() {
    for (;;) {
        while (!isEnable) co_await nextFrame();
        // `isEnable` is read only between pulses, so a pulse always ends at the resting colours,
        // 0.6 seconds after it began.
        co_await fadeTo(imgFadeColor, labelFadeColor);
        co_await fadeTo(imgColor, labelColor);
    }
}

Wait AnimateColorImage::fadeTo(Color imageTarget, Color labelTarget) {
    if (img) img->crossFadeColor(imageTarget, timeOut);
    if (label) label->crossFadeColor(labelTarget, timeOut);
    // Waits exactly as long as the fades last, so the next fade starts from a finished one.
    return gameSeconds(timeOut);
}

}  // namespace ember
