#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"

namespace ember {

/// Shrinks its object for a moment when it is pressed, unless it is a button that is switched off.
class ButtonScaleEffect : public Component, public PressHandler {
public:
    Vec3 from{1};
    Vec3 to{0.975f};
    Ref<RectTransform> rt;
    Ref<Button> Btn;

    void onStart() override;
    void onPointerDown(const PointerEvent& event) override;

private:
    Routine dip();
    void scaleTo(Vec3 scale) const;
};

/// Plays a sound on a press that its button, slider or image would take.
class ButtonSound : public Component, public PressHandler {
public:
    Ref<AudioSource> ButtonDownSound;
    Ref<Button> Btn;
    Ref<Slider> Sld;
    Ref<Image> Img;

    void onPointerDown(const PointerEvent& event) override;
};

}  // namespace ember
