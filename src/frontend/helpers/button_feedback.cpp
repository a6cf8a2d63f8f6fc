/*
 * Answers a press with a brief change of scale and with a sound, through two components that work
 * independently.
 */
#include "frontend/helpers/button_feedback.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ember {

void ButtonScaleEffect::onStart() {
    Btn = object().find<Button>();
    rt = object().find<RectTransform>();
    scaleTo(from);
}

void ButtonScaleEffect::onPointerDown(const PointerEvent&) {
    // An object without a button dips on every press.
    if (!Btn || Btn->isInteractable()) startRoutine(dip());
}

Routine ButtonScaleEffect::dip() {
    scaleTo(to);
    co_await realSeconds(0.1f);
    scaleTo(from);
}

void ButtonScaleEffect::scaleTo(Vec3 scale) const {
    if (rt) rt->object().setLocalScale(scale);
}

void ButtonSound::onPointerDown(const PointerEvent&) {
    // One willing control is enough: a disabled button beside an image that is a raycast target
    // still sounds.
    const bool takesPress =
        (Btn && Btn->isInteractable()) || (Sld && Sld->isInteractable()) || (Img && Img->raycastTarget);
    if (ButtonDownSound && takesPress) ButtonDownSound->play();
}

}  // namespace ember
