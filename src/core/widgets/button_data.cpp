/*
 * Switches a button between enabled, disabled and locked. The three public switches go through
 * `changeTo`, which sets whether the button responds and tells them whether the look is new; only
 * then do they repaint labels and sprites. Labels, images and the other parts are optional.
 */
#include "core/widgets/button_data.h"

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ember {
namespace {

void show(const Ref<Label>& label, Color color) {
    if (!label) return;
    label->color = color;
    label->object().setActive(true);
}

void hide(const Ref<Label>& label) {
    if (label) label->object().setActive(false);
}

// A missing sprite leaves the present picture in place instead of blanking the image.
void put(const Sprite& sprite, const Ref<Image>& image) {
    if (image && sprite) image->sprite = sprite;
}

}  // namespace

void ButtonData::onCreate() {
    eventTrigger = object().find<EventTrigger>();
}

void ButtonData::EnableButton() {
    if (changeTo(Look::Enabled)) EnableImageButton();
}

void ButtonData::DisableButton() {
    if (changeTo(Look::Disabled)) DisableImageButton();
}

void ButtonData::LockButton() {
    if (!changeTo(Look::Locked)) return;
    // A locked button shows only its lock picture; the labels return through `show` when it is
    // next enabled or disabled.
    hide(Label1);
    hide(Label2);
    put(imageLock, img);
}

void ButtonData::EnableImageButton() {
    if (ShadowEffect) ShadowEffect->setEnabled(true);
    show(Label1, Label1ColorEnable);
    show(Label2, Label2ColorEnable);
    put(imageEnable, img);
    put(imageButtonEnable, imgButton);
}

void ButtonData::DisableImageButton() {
    show(Label1, Label1ColorDisable);
    show(Label2, Label2ColorDisable);
    put(imageDisable, img);
    put(imageButtonDisable, imgButton);
}

bool ButtonData::changeTo(Look look) {
    // Stores the new look and compares the old one in one step. Repeating a look does nothing, so
    // colours or sprites replaced meanwhile stay unseen until the look changes or the image method
    // is called directly.
    if (std::exchange(look_, look) == look) return false;

    const bool responds = look == Look::Enabled;
    isLock = look == Look::Locked;
    if (ShadowEffect) ShadowEffect->setEnabled(responds);
    if (btn) btn->setInteractable(responds);
    if (eventTrigger) eventTrigger->setEnabled(responds);
    return true;
}

}  // namespace ember
