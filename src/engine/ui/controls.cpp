/*
 * Turns pointer events into the state of buttons, toggles and sliders, and that state into what is
 * seen. Each handler changes a flag or a value and then has it shown, on the face by `showState`
 * and on a slider's fill and handle by `showValue`. Handlers set by the game run last, when the
 * new state is already in place.
 */
#include "engine/ui/controls.h"

#include "engine/base/numbers.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ember {

void Control::setInteractable(bool interactable) {
    interactable_ = interactable;
    showState();
}

Image& Control::image() const {
    return face ? dynamic_cast<Image&>(*face) : object().get<Image>();
}

void Control::onEnable() {
    if (!face) face = object().find<Graphic>();
    if (face && &face->object() == &object()) face->raycastTarget = true;
    // Exit and release may have passed by a control that was switched off, so it starts from a
    // clean state.
    isHovered_ = isPressed_ = false;
    showState();
}

void Control::onPointerDown(const PointerEvent&) {
    isPressed_ = true;
    showState();
}

void Control::onPointerUp(const PointerEvent&) {
    isPressed_ = false;
    showState();
}

void Control::onPointerEnter(const PointerEvent&) {
    isHovered_ = true;
    showState();
}

void Control::onPointerExit(const PointerEvent&) {
    isHovered_ = false;
    showState();
}

void Control::showState() {
    if (!face) return;
    const Look& look = !interactable_ ? disabled : isPressed_ ? pressed : isHovered_ ? hovered : normal;
    face->stateTint_ = look.tint;
    if (auto* picture = dynamic_cast<Image*>(face.get())) picture->stateSprite_ = look.sprite;
}

void ToggleGroup::add(Toggle& toggle) {
    toggle.group_ = this;
    toggles_.emplace_back(toggle);
}

Toggle* ToggleGroup::active() const {
    for (const auto& toggle : toggles_)
        if (toggle && toggle->isOn()) return toggle.get();
    return nullptr;
}

void Toggle::setOn(bool on, Notify notify) {
    if (on == on_) return;
    // Looked up before `on_` changes, since `active` could otherwise return this very toggle. The
    // previous one is switched off below, so its handler runs before this one's.
    Toggle* const previous = on && group_ ? group_->active() : nullptr;
    on_ = on;
    if (mark) mark->object().setActive(on);
    if (previous) previous->setOn(false, notify);
    if (notify == Notify::Yes) callIfSet(onChange, on);
}

void Toggle::onEnable() {
    Control::onEnable();
    if (mark) mark->object().setActive(on_);
}

void Toggle::onPointerClick(const PointerEvent&) {
    const bool mustStayOn = on_ && group_ && !group_->allowsNone;
    if (isInteractable() && !mustStayOn) setOn(!on_);
}

void Slider::setValue(float value, Notify notify) {
    // A track without width can make `onDrag` compute 0 / 0. NaN would pass through the clamp and
    // never equal the old value, so it becomes the minimum.
    value = std::isnan(value) ? minValue : std::clamp(value, minValue, maxValue);
    if (wholeNumbers) value = roundHalfToEven(value);
    if (value == value_) return;
    value_ = value;
    showValue();
    if (notify == Notify::Yes) callIfSet(onChange, value);
}

void Slider::onEnable() {
    Control::onEnable();
    setValue(value_, Notify::No);
    // `setValue` returns early when the value is unchanged, so the anchors are set here in any
    // case.
    showValue();
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!isInteractable()) return;
    const Ref<RectTransform> moving = handle ? handle : fill;
    const Rect track = rectOf(moving ? *moving->object().parent() : object()).worldBounds();
    // With a track from 200 to 600, a pointer at 300 gives a share of 0.25, which is 2.5 in a
    // range of 0 to 10, or 2 in whole numbers. Positions past the ends are clamped by `setValue`.
    setValue(lerp(minValue, maxValue, (event.position.x - track.min.x) / track.width()));
}

void Slider::showValue() {
    // An empty range shows as 0 instead of dividing by zero.
    const float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->setAnchors({0, fill->layout().anchorMin.y}, {share, fill->layout().anchorMax.y});
    if (handle) handle->setAnchors({share, handle->layout().anchorMin.y}, {share, handle->layout().anchorMax.y});
}

}  // namespace ember
