#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace ember {

class Image;
class Label;

/// Pulses the shop's button until the player has opened the shop once.
class AnimateColorImage : public Component {
public:
    /// Half a beat, in seconds of game time.
    static constexpr float timeOut = 0.3f;

    /// At rest, and at the pulse's peak.
    Color imgColor, labelColor, imgFadeColor, labelFadeColor;
    Ref<Image> img;
    Ref<Label> label;
    /// Clearing it lets the beat in progress end.
    bool isEnable = false;

    Routine AnimateButton();

    void onStart() override;

private:
    Wait fadeTo(Color imageTarget, Color labelTarget);
};

}  // namespace ember
