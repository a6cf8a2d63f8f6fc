/*
 * Passes a pointer press on to Target, provided that the button exists and is interactable and a
 * Target is set.
 */
#include "strikes/button_send_message.h"

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "strikes/strike_base.h"

namespace ember {

void ButtonSendMessage::onStart() {
    if (!btn) btn = object().get<Button>();
}

void ButtonSendMessage::onPointerDown(const PointerEvent&) {
    if (btn && btn->isInteractable() && Target) Target->ButtonClick_Down();
}

}  // namespace ember
